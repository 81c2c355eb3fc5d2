/*
 * Tests that FSSpecFromPath and PathFromFSSpec carry a path into an FSSpec and back. Every test
 * works in a folder made in SetUp under the system temporary directory, named after the process ID
 * and holding one file, present.ttf; TearDown removes it with all it holds. The tests check round
 * trips for present files, absent files, long names and UTF-8 names; that two files in one folder
 * share a parID; that relative paths resolve against the working directory; and that paths or
 * FSSpecs naming no file are refused.
 */
#include <platform/FileSpecs.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::FSSpecFromPath;
using platform::PathFromFSSpec;

class FileSpecsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process ID in the name keeps test processes running side by side out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("rbfilespecs-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "present.ttf") << "x";
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// The length byte is set apart from the copied bytes, so a case can claim a length that disagrees
// with its name, such as 64 over 63 copied bytes; at most 63 bytes are copied after the length
// byte.
FSSpec FileSpecNamed(int32_t parID, const std::string& name, unsigned char length)
{
    FSSpec fileSpec{};
    fileSpec.vRefNum = platform::kVolumeRefNum;
    fileSpec.parID = parID;
    fileSpec.name[0] = length;
    std::memcpy(fileSpec.name + 1, name.data(), std::min<std::size_t>(name.size(), 63));
    return fileSpec;
}

TEST_F(FileSpecsTest, PathsRoundTripThroughFSSpecs)
{
    // An existing file, a file not yet made, a 63-byte name (the 64-byte one is refused below), a
    // name with spaces and a name holding UTF-8 bytes.
    const std::string cases[] = {
        (folder_ / "present.ttf").string(),        (folder_ / "absent file.otf").string(),
        (folder_ / std::string(63, 'n')).string(), (folder_ / "Kidprint Regular.scr").string(),
        (folder_ / "caf\xC3\xA9.ttf").string(),
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        FSSpec fileSpec{};
        ASSERT_TRUE(FSSpecFromPath(path, &fileSpec));
        EXPECT_EQ(PathFromFSSpec(fileSpec), path);
    }
}

TEST_F(FileSpecsTest, FilesOfOneFolderShareItsDirectoryID)
{
    FSSpec first{};
    FSSpec second{};
    ASSERT_TRUE(FSSpecFromPath((folder_ / "a.ttf").string(), &first));
    // The folder sub is never made, so this passes only if the .. is folded away before any folder
    // is looked up.
    ASSERT_TRUE(FSSpecFromPath((folder_ / "sub/../b.ttf").string(), &second));
    EXPECT_EQ(int32_t{first.parID}, int32_t{second.parID});
    EXPECT_EQ(PathFromFSSpec(second), (folder_ / "b.ttf").string());
}

TEST_F(FileSpecsTest, RelativePathsAreTakenFromTheWorkingDirectory)
{
    const fs::path previous = fs::current_path();
    // The working directory is put back before any ASSERT can return, so a failure never leaves
    // the process inside a folder that TearDown removes.
    fs::current_path(folder_);
    FSSpec fileSpec{};
    const bool made = FSSpecFromPath("present.ttf", &fileSpec);
    fs::current_path(previous);
    ASSERT_TRUE(made);
    EXPECT_EQ(PathFromFSSpec(fileSpec), (folder_ / "present.ttf").string());
}

TEST_F(FileSpecsTest, PathsWithoutAnFSSpecAreRefused)
{
    // A name one byte too long, a missing parent folder, a file used as a folder, the root, which
    // has no name, and an empty path.
    const std::string cases[] = {
        (folder_ / std::string(64, 'n')).string(),
        (folder_ / "no such folder" / "font.ttf").string(),
        (folder_ / "present.ttf" / "font.ttf").string(),
        "/",
        "",
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        FSSpec fileSpec{};
        // A marker value that shows whether a refused call wrote into the FSSpec.
        fileSpec.parID = 12345;
        EXPECT_FALSE(FSSpecFromPath(path, &fileSpec));
        EXPECT_EQ(int32_t{fileSpec.parID}, 12345) << "a refused path leaves the FSSpec untouched";
    }
}

TEST_F(FileSpecsTest, FSSpecsThatNameNoFileGiveNoPath)
{
    FSSpec good{};
    ASSERT_TRUE(FSSpecFromPath((folder_ / "present.ttf").string(), &good));
    FSSpec otherVolume = good;
    otherVolume.vRefNum = 1;
    // Each case changes one thing about a good FSSpec: the directory, the volume, or a name that
    // is empty, over-long by its length byte, a dot entry, or holds a slash or a zero byte.
    const struct {
        const char* label;
        FSSpec fileSpec;
    } cases[] = {
        {"unknown directory ID", FileSpecNamed(0x7FFFFFF0, "present.ttf", 11)},
        {"directory ID 0", FileSpecNamed(0, "present.ttf", 11)},
        {"another volume", otherVolume},
        {"empty name", FileSpecNamed(good.parID, "", 0)},
        {"name of 64 bytes", FileSpecNamed(good.parID, std::string(63, 'n'), 64)},
        {"parent folder", FileSpecNamed(good.parID, "..", 2)},
        {"this folder", FileSpecNamed(good.parID, ".", 1)},
        {"slash in name", FileSpecNamed(good.parID, "../etc", 6)},
        {"zero byte in name", FileSpecNamed(good.parID, std::string("a\0b", 3), 3)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(PathFromFSSpec(row.fileSpec), std::nullopt);
    }
}

} // namespace
