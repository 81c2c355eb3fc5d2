/*
 * Creates a uniquely named folder under the system temporary directory and removes it with
 * everything inside on destruction; Path and Copy place files in it.
 */
#include "testsupport/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace rbtest {

TemporaryFolder::TemporaryFolder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then names the created folder.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error code absorbs failures so the destructor never throws.
    std::filesystem::remove_all(folder_, ignored);
}

std::string TemporaryFolder::Path(std::string_view name) const
{
    return (folder_ / name).string();
}

std::string TemporaryFolder::Copy(const std::string& source, std::string_view name) const
{
    const std::string target = Path(name);
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    return target;
}

} // namespace rbtest
