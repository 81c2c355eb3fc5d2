#include "testsupport/ScopedLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace rbtest {
namespace {

namespace fs = std::filesystem;

// Sets the locale from the folder of built locales alone (LOCPATH), then lets
// the C library look where it always does again.
bool SetFrom(const fs::path& folder, const std::string& name)
{
    const char* before = std::getenv("LOCPATH");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("LOCPATH", folder.c_str(), 1);
    const bool set = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    if (kept)
        setenv("LOCPATH", kept->c_str(), 1);
    else
        unsetenv("LOCPATH");
    return set;
}

// "tr_TR.UTF-8" built from its sources ("tr_TR", charmap "UTF-8") into the
// folder; true when there is one to set.
bool Build(const fs::path& folder, const std::string& name)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return false;
    fs::create_directories(folder);
    const std::string command = "localedef -i '" + name.substr(0, dot) + "' -f '" + name.substr(dot + 1) + "' '" +
                                (folder / name).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) != -1 && fs::exists(folder / name);
}

} // namespace

ScopedLocale::ScopedLocale(const std::string& name) : previous_(std::setlocale(LC_ALL, nullptr))
{
    const fs::path built = fs::path(std::getenv("HOME")) / "locales";
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr ||
              ((fs::exists(built / name) || Build(built, name)) && SetFrom(built, name));
}

ScopedLocale::~ScopedLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

} // namespace rbtest
