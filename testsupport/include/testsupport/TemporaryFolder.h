#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rbtest {

// A fresh folder under the system's temporary folder, removed with everything
// in it at the end.
class TemporaryFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    explicit TemporaryFolder(std::string_view prefix = "rbtest");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::string Path(std::string_view name) const;
    // A copy of the file under that name in this folder.
    std::string Copy(const std::string& source, std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace rbtest
