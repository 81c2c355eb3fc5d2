/*
 * Points HOME and four XDG folder variables into the given folder, creating each subfolder before
 * its variable is set.
 */
#include "testsupport/TestHome.h"

#include <cstdlib>
#include <utility>

namespace rbtest {

void UseHome(const std::filesystem::path& home)
{
    const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", ".config"},
                                                           {"XDG_DATA_HOME", ".local/share"},
                                                           {"XDG_CACHE_HOME", ".cache"},
                                                           {"XDG_RUNTIME_DIR", "run"}};
    setenv("HOME", home.c_str(), 1);
    for (const auto& [variable, relative] : folders) {
        const auto folder = home / relative;
        std::filesystem::create_directories(folder);
        // owner_all replaces the mode with exactly 0700, which the XDG specification requires for
        // the runtime folder.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        setenv(variable, folder.c_str(), 1);
    }
}

} // namespace rbtest
