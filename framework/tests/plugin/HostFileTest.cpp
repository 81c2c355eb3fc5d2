// Host file objects as the tests' plug-in sees them: through FSSpecs and back.
#include "PluginTestSupport.h"

#include "rb/PluginABI.h"
#include "rb/PluginHost.h"

#include <platform/FileSpecs.h>
#include <platform/MacTypes.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

class HostFileTest : public ::testing::Test {
protected:
    // Loads the plug-in once, before any test looks up its entrypoints or callbacks.
    static void SetUpTestSuite() { rbtest::LoadTestPlugin(); }

    // A folder of the test program's own temporary home.
    static std::filesystem::path Folder()
    {
        // Every test shares this folder and creates it if it is missing.
        const auto folder = std::filesystem::path(std::getenv("HOME")) / "files";
        std::filesystem::create_directories(folder);
        return folder;
    }

    static rb::Ref<rb::FolderItem> RoundTrip(const std::filesystem::path& path)
    {
        const auto roundTrip =
            rbtest::Entrypoint<RbHostObject* (*)(RbHostObject*)>("SpecRoundTripTest(file as folderitem) as folderitem");
        const rb::Ref<rb::Object> file = rb::HostFileObject(rb::New<rb::FolderItem>(path));
        return rb::FolderItemOf(rb::AdoptPluginResult(roundTrip(static_cast<RbHostObject*>(rb::HostObjectOf(file)))));
    }

    static std::int32_t SpecNameLength(const std::filesystem::path& path)
    {
        // A method entrypoint called with the folder item as its receiver; its result is the
        // name's length, or -1 as the next test expects.
        void* entry = rb::RuntimeLookupPluginEntrypoint("folderitem.SpecNameLengthTest(Unused as boolean) as integer");
        return rb::CallFolderItemMethod(entry, rb::New<rb::FolderItem>(path), false);
    }
};

TEST_F(HostFileTest, FilesComeBackFromTheirFSSpecs)
{
    // 63 characters is the longest name these tests expect to pass; 64 fails below. The accented
    // name is counted in UTF-8 bytes through name.size().
    const std::string names[] = {"plain.txt", "F\xC3\xAAte d'\xC3\xA9t\xC3\xA9.txt", "never created",
                                 std::string(63, 'n'), ".hidden"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto path = Folder() / name;
        // Each name is made as a folder, and "never created" is left absent to show that a missing
        // final item still works.
        if (name != "never created")
            std::filesystem::create_directories(path);
        EXPECT_EQ(SpecNameLength(path), static_cast<std::int32_t>(name.size()));
        const rb::Ref<rb::FolderItem> back = RoundTrip(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Path(), path);
    }
}

TEST_F(HostFileTest, FilesNoFSSpecCanNameGiveFalseAndLeaveTheSpecAlone)
{
    // One name is one character too long, and the other lies in a folder that does not exist.
    const std::filesystem::path paths[] = {Folder() / std::string(64, 'n'), Folder() / "no folder" / "file.txt"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(SpecNameLength(path), -1);
        EXPECT_TRUE(RoundTrip(path).IsNil());
    }
}

TEST_F(HostFileTest, CallbacksRefuseWhatIsNoFileOrNoFSSpec)
{
    const auto toSpec = rbtest::Callback<RbREALFSSpecFromFolderItemFn>("REALFSSpecFromFolderItem");
    const auto fromSpec = rbtest::Callback<RbFolderItemFromFSSpecFn>("FolderItemFromFSSpec");
    const rb::Ref<rb::Object> text = rb::NewHostString("/tmp", RB_ENCODING_UTF8);
    const rb::Ref<rb::Object> counter = rb::NewPluginInstance("CounterTest");
    const rb::Ref<rb::Object> file = rb::HostFileObject(rb::New<rb::FolderItem>(Folder() / "a.txt"));
    // A zeroed buffer stands in for a record of no known kind.
    char notARecord[64] = {};
    RbHostObject* others[] = {nullptr, static_cast<RbHostObject*>(rb::HostObjectOf(text)),
                              static_cast<RbHostObject*>(rb::HostObjectOf(counter)),
                              reinterpret_cast<RbHostObject*>(notARecord)};
    for (RbHostObject* other : others) {
        SCOPED_TRACE(other == nullptr ? "null" : "not a file");
        FSSpec fileSpec{};
        EXPECT_FALSE(toSpec(&fileSpec, other));
        // name[0] is the name's length byte, as tooLong and noName below use it, so zero means the
        // spec was left unwritten.
        EXPECT_EQ(fileSpec.name[0], 0);
    }
    EXPECT_FALSE(toSpec(nullptr, static_cast<RbHostObject*>(rb::HostObjectOf(file))));

    FSSpec good{};
    // ASSERT because every bad spec below is a copy of good with one field changed.
    ASSERT_TRUE(platform::FSSpecFromPath((Folder() / "a.txt").string(), &good));
    FSSpec unknownFolder = good;
    unknownFolder.parID = 0x7FFFFFF0;
    FSSpec tooLong = good;
    tooLong.name[0] = 64;
    FSSpec otherVolume = good;
    otherVolume.vRefNum = 1;
    FSSpec noName = good;
    noName.name[0] = 0;
    const FSSpec* specs[] = {nullptr, &unknownFolder, &tooLong, &otherVolume, &noName};
    for (const FSSpec* fileSpec : specs) {
        SCOPED_TRACE(fileSpec == nullptr ? "null" : "a fileSpec that names nothing");
        EXPECT_EQ(fromSpec(fileSpec), nullptr);
    }
    EXPECT_EQ(rb::FolderItemOf(rb::AdoptPluginResult(fromSpec(&good)))->Path(), Folder() / "a.txt");
}

TEST_F(HostFileTest, NilHasNoFileObject)
{
    // Nil maps to nil in both directions, and a host string is no file.
    EXPECT_TRUE(rb::HostFileObject(nullptr).IsNil());
    EXPECT_TRUE(rb::FolderItemOf(nullptr).IsNil());
    EXPECT_TRUE(rb::FolderItemOf(rb::NewHostString("/tmp", RB_ENCODING_UTF8)).IsNil());
}

} // namespace
