/*
 * Tests FolderItem's lookup of children, including the case-blind match inside a bundle, and
 * BinaryStream's byte layout. It also covers how the stream holds writes until Close, the errors
 * it keeps, the errors of opening and deleting files, and the preferences folder. Each test works
 * in a folder of its own under HOME, named after the test. Tests that set an executable file clear
 * it again at their end, so the next test starts with no bundle.
 */
#include "rb/BinaryStream.h"
#include "rb/FolderItem.h"
#include "rb/SpecialFolder.h"
#include "rb/testing/TestBundle.h"
#include "testsupport/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The folder is made and never removed; a parameterised test's name carries its index after a
// slash, so each locale gets its own subfolder.
class FilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(std::getenv("HOME")) / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
    }

    // A fresh item on each call, so no error code carries over from an earlier call.
    rb::Ref<rb::FolderItem> Folder() const { return rb::New<rb::FolderItem>(folder_); }

    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk before the next line runs.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        // The whole file as bytes; a file that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
};

struct CaseBlindCase {
    const char* what;
    const char* executable; // where the executable stands, below the test's folder
    const char* folder;     // the folder asked for its child, below the test's folder
    bool caseBlind;
};

// Names match without regard to case in the bundle's folders only: elsewhere
// (the shared configuration folder) another program's file may differ from
// ours in case alone.
TEST_F(FilesTest, ChildFallsBackToTheOneEntryThatMatchesWithoutCaseWithinTheBundleOnly)
{
    // The bundle is the folder above bin. In the third case that is the subfolder bundle, so the
    // test's config folder lies beside it; in the fourth there is no executable file and so no
    // bundle.
    const CaseBlindCase cases[] = {
        {"the bundle's own folder", "bin/Nubrello", ".", true},
        {"a folder within the bundle", "bin/Nubrello", "Resources", true},
        {"a folder beside the bundle", "bundle/bin/Nubrello", "config", false},
        {"no executable file", "", ".", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // lexically_normal folds the "." so that the folder is the test's own.
        const fs::path folder = (folder_ / c.folder).lexically_normal();
        fs::create_directories(folder / "Resources");
        rb::testing::OverrideExecutableFile(*c.executable ? folder_ / c.executable : fs::path());
        const auto item = rb::New<rb::FolderItem>(folder);
        // Within the bundle, "resources" resolves to the one existing "Resources"; elsewhere the
        // name stays as asked and names no existing entry.
        EXPECT_EQ(item->Child("resources")->Path(), folder / (c.caseBlind ? "Resources" : "resources"));
        EXPECT_EQ(item->Child("Resources")->Path(), folder / "Resources");
        // A missing child is still an item, one that does not exist.
        EXPECT_FALSE(item->Child("missing")->Exists());
    }
    rb::testing::OverrideExecutableFile({});
}

TEST_F(FilesTest, ChildPrefersTheExactNameAndRefusesAnAmbiguousFallback)
{
    rb::testing::OverrideExecutableFile(folder_ / "bin" / "Nubrello");
    fs::create_directories(folder_ / "Data");
    // Both folders exist side by side, so the exact name picks DATA. "data" matches both without
    // case, and with no single match the child keeps the asked name and does not exist.
    fs::create_directories(folder_ / "DATA");
    EXPECT_EQ(Folder()->Child("DATA")->Path(), folder_ / "DATA");
    EXPECT_FALSE(Folder()->Child("data")->Exists());
    rb::testing::OverrideExecutableFile({});
}

// The case-blind fallback folds the ASCII letters alone, the same in every
// locale: under a Turkish one, where the C library lowers "I" to a dotless
// "ı", "I" still matches "i", and no other letter folds.
class CaseBlindLocaleTest : public FilesTest, public testing::WithParamInterface<const char*> {};

TEST_P(CaseBlindLocaleTest, ChildFoldsTheAsciiLettersAloneInEveryLocale)
{
    // The locale stays set for the scope of the test; Active is false where it could not be set,
    // and then the test is skipped.
    const rbtest::ScopedLocale locale(GetParam());
    if (!locale.Active())
        GTEST_SKIP() << "no locale " << GetParam() << " here, and localedef could not build it";
    struct Asked {
        const char* name;
        bool found;
    };
    // Every casing of the ASCII letters finds the file. The dotless ı and the dotted capital İ are
    // not ASCII and fold to nothing, and an underscore in place of the space matches nothing.
    const Asked asks[] = {
        {"Kidprint Regular.scr", true},       {"kidprint regular.scr", true},
        {"KIDPRINT REGULAR.SCR", true},       {"kIDPRINT rEGULAR.sCR", true},
        {"K\u0131dprint Regular.scr", false}, {"K\u0130DPR\u0130NT REGULAR.SCR", false},
        {"Kidprint_Regular.scr", false},
    };
    // Case-blind lookups need a bundle, so the executable file is placed in the test's folder.
    rb::testing::OverrideExecutableFile(folder_ / "bin" / "Nubrello");
    fs::create_directories(folder_ / "Resources");
    WriteFile("Resources/Kidprint Regular.scr", "font");
    const auto resources = Folder()->Child("Resources");
    for (const auto& asked : asks) {
        SCOPED_TRACE(asked.name);
        const auto child = resources->Child(asked.name);
        EXPECT_EQ(child->Path().filename() == "Kidprint Regular.scr", asked.found);
        EXPECT_EQ(child->Exists(), asked.found);
    }
    rb::testing::OverrideExecutableFile({});
}

INSTANTIATE_TEST_SUITE_P(Locales, CaseBlindLocaleTest, testing::Values("C", "tr_TR.UTF-8"));

TEST_F(FilesTest, ChildIsOneEntryNeverAPath)
{
    // The empty name, the dot entries, a name with a separator and an absolute path each give nil,
    // not an item.
    for (const char* name : {"", ".", "..", "a/b", "/etc"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Folder()->Child(name).IsNil());
    }
}

TEST_F(FilesTest, ParentOfTheRootIsNil)
{
    EXPECT_EQ(Folder()->Child("x")->Parent()->Path(), folder_);
    // The root has no parent, so Parent gives nil.
    EXPECT_TRUE(rb::New<rb::FolderItem>("/")->Parent().IsNil());
}

TEST_F(FilesTest, StreamRoundTripIsTenBigEndianBytes)
{
    auto stream = Folder()->Child("prefs")->CreateBinaryFile("NBstream");
    ASSERT_FALSE(stream.IsNil());
    stream->WriteDouble(0.5);
    stream->WriteBoolean(true);
    stream->WriteBoolean(false);
    stream->Close();
    // Eight bytes of the double, most significant first, then one byte for each Boolean: 1 for
    // True, 0 for False. The length 10 keeps the string from ending at its first zero byte.
    EXPECT_EQ(ReadFile("prefs"), std::string("\x3f\xe0\0\0\0\0\0\0\x01\x00", 10));

    auto reader = Folder()->Child("prefs")->OpenAsBinaryFile(false);
    EXPECT_EQ(reader->ReadDouble(), 0.5);
    EXPECT_TRUE(reader->ReadBoolean());
    EXPECT_FALSE(reader->ReadBoolean());
    // All ten bytes are read, yet the end is not marked: only a read that runs past the end marks
    // it.
    EXPECT_FALSE(reader->EndOfFile());
}

TEST_F(FilesTest, OverwriteFromTheStartKeepsALongerFilesTail)
{
    // Twelve bytes, of which the ten written replace the first ten: opening for writing does not
    // truncate, so "xx" is left at the tail.
    WriteFile("prefs", std::string(12, 'x'));
    auto stream = Folder()->Child("prefs")->OpenAsBinaryFile(true);
    stream->Position(0);
    stream->WriteDouble(0.0);
    stream->WriteBoolean(true);
    stream->WriteBoolean(true);
    stream->Close();
    EXPECT_EQ(ReadFile("prefs"), std::string("\0\0\0\0\0\0\0\0\x01\x01xx", 12));
}

// The write calls this thread has made so far, and the bytes they wrote, as
// the kernel counts them.
struct Writes {
    long calls = -1;
    long bytes = -1;
};

Writes WritesSoFar()
{
    // Lines such as "syscw: 3" read as a name, colon included, and a number. The counts cover this
    // thread alone; syscw counts write calls and wchar the bytes passed to them.
    std::ifstream io("/proc/thread-self/io");
    std::map<std::string, long> counts;
    std::string name;
    for (long value; io >> name >> value;)
        counts[name] = value;
    // Without syscw the kernel gives no counts, and both stay -1.
    if (!counts.contains("syscw:"))
        return {};
    return {counts["syscw:"], counts["wchar:"]};
}

struct OneWriteCase {
    const char* what;
    const char* before; // nullptr: no file
    std::string after;
};

// A record written and closed reaches the file in one write, at the close: a
// program killed while it writes leaves the old record or the new one, never
// the start of one with the end of the other.
TEST_F(FilesTest, AWrittenRecordReachesTheFileInOneWriteAtTheClose)
{
    if (WritesSoFar().calls < 0)
        GTEST_SKIP() << "this kernel counts no write calls (/proc/thread-self/io)";
    const std::string record("\x3f\xe0\0\0\0\0\0\0\x01\x01", 10);
    // A new file, a record of the same length, and a longer file whose bytes past the tenth stay.
    const OneWriteCase cases[] = {
        {"a new file", nullptr, record},
        {"an older record", "\x3f\xd0\0\0\0\0\0\0\x01\x00", record},
        {"a longer file", "0123456789tail", record + "tail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh; removing a missing file is no error.
        fs::remove(folder_ / "prefs");
        if (c.before != nullptr)
            WriteFile("prefs", c.before);
        const auto file = Folder()->Child("prefs");
        const auto stream = c.before ? file->OpenAsBinaryFile(true) : file->CreateBinaryFile("NBstream");
        ASSERT_FALSE(stream.IsNil());
        // Counts are taken before the writes, between them and the close, and after the close.
        // None before the close and one of ten bytes at it show that the stream holds the record
        // in memory until Close.
        const Writes start = WritesSoFar();
        stream->Position(0);
        stream->WriteDouble(0.5);
        stream->WriteBoolean(true);
        stream->WriteBoolean(true);
        const Writes written = WritesSoFar();
        stream->Close();
        const Writes closed = WritesSoFar();
        EXPECT_EQ(written.calls - start.calls, 0) << "written before the close";
        EXPECT_EQ(closed.calls - written.calls, 1);
        EXPECT_EQ(closed.bytes - written.bytes, 10);
        EXPECT_EQ(stream->LastErrorCode(), 0);
        EXPECT_EQ(ReadFile("prefs"), c.after);
    }
}

// What the stream holds back is still its own: it reads and measures it, and
// values written out of order each reach their place.
TEST_F(FilesTest, AStreamReadsAndMeasuresWhatItHoldsBeforeTheClose)
{
    const auto stream = Folder()->Child("prefs")->CreateBinaryFile("NBstream");
    // Writing at 8 in an empty stream, then the double at 0, leaves nine bytes. The next two
    // Booleans land at 8 and 9, the first replacing True with False, so the length becomes ten and
    // reads from 0 see these values before anything reaches the file.
    stream->Position(8);
    stream->WriteBoolean(true);
    stream->Position(0);
    stream->WriteDouble(0.5);
    EXPECT_EQ(stream->Length(), 9);
    stream->WriteBoolean(false);
    stream->WriteBoolean(true);
    EXPECT_EQ(stream->Length(), 10);
    stream->Position(0);
    EXPECT_EQ(stream->ReadDouble(), 0.5);
    EXPECT_FALSE(stream->ReadBoolean());
    EXPECT_TRUE(stream->ReadBoolean());
    stream->Close();
    EXPECT_EQ(ReadFile("prefs"), std::string("\x3f\xe0\0\0\0\0\0\0\x00\x01", 10));
}

TEST_F(FilesTest, ReadPastTheEndGivesZeroAndMarksTheEnd)
{
    WriteFile("short", std::string("\x3f\xe0", 2));
    auto stream = Folder()->Child("short")->OpenAsBinaryFile(false);
    // Two bytes cannot make a double: the read gives 0.0 and marks the end, and a later read gives
    // False.
    EXPECT_EQ(stream->ReadDouble(), 0.0);
    EXPECT_TRUE(stream->EndOfFile());
    EXPECT_FALSE(stream->ReadBoolean());
}

TEST_F(FilesTest, WriteToAReadOnlyStreamChangesNothing)
{
    WriteFile("file", "abc");
    auto stream = Folder()->Child("file")->OpenAsBinaryFile(false);
    // A write to a stream opened read-only sets an error, and once closed the stream writes
    // nothing either.
    stream->WriteDouble(1.0);
    EXPECT_NE(stream->LastErrorCode(), 0);
    stream->Close();
    stream->WriteBoolean(true);
    EXPECT_EQ(ReadFile("file"), "abc");
}

struct StreamErrorCase {
    const char* what;
    const char* file;
    bool writable;
    void (*use)(rb::BinaryStream& stream, int fd);
    int error;
};

// The first error a stream meets stays for its writer to see after Close,
// whatever the stream does after it.
TEST_F(FilesTest, AStreamKeepsItsFirstErrorPastLaterReadsAndItsClose)
{
    WriteFile("file", "abc");
    const std::string file = (folder_ / "file").string();
    // /dev/full opens but fails every write with ENOSPC. The read-only stream's EBADF stays past a
    // read beyond "abc". In the last case the test closes the descriptor itself, so the stream's
    // own close fails with EBADF.
    const StreamErrorCase cases[] = {
        {"writes to a full device", "/dev/full", true,
         [](rb::BinaryStream& stream, int) {
             stream.WriteDouble(0.5);
             stream.WriteBoolean(true);
         },
         ENOSPC},
        {"a write to a read-only stream, then a read past the end", file.c_str(), false,
         [](rb::BinaryStream& stream, int) {
             stream.WriteDouble(0.5);
             stream.ReadDouble();
         },
         EBADF},
        {"a close that fails", file.c_str(), true, [](rb::BinaryStream&, int fd) { close(fd); }, EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = open(c.file, (c.writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        auto stream = rb::New<rb::BinaryStream>(fd, c.writable);
        c.use(*stream, fd);
        stream->Close();
        EXPECT_EQ(stream->LastErrorCode(), c.error);
    }
}

TEST_F(FilesTest, AStreamThatWroteAndClosedWellHasNoError)
{
    auto stream = Folder()->Child("file")->CreateBinaryFile("NBstream");
    stream->WriteDouble(0.5);
    // A read past the end of the eight written bytes gives False but no error.
    stream->ReadBoolean();
    stream->Close();
    EXPECT_EQ(stream->LastErrorCode(), 0);
}

struct OpenCase {
    const char* what;
    rb::Ref<rb::FolderItem> item;
    bool create; // CreateBinaryFile, else OpenAsBinaryFile for writing
    int error;
};

TEST_F(FilesTest, AFileThatCannotBeOpenedSaysWhy)
{
    fs::create_directories(folder_ / "folder");
    // A child of a missing folder is still an item, and creating its file fails with ENOENT; the
    // last case succeeds, so its error code must be 0.
    const OpenCase cases[] = {
        {"a folder", Folder()->Child("folder"), false, EISDIR},
        {"a missing file", Folder()->Child("missing"), false, ENOENT},
        {"a new file in a missing folder", Folder()->Child("missing")->Child("file"), true, ENOENT},
        {"a new file", Folder()->Child("made"), true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stream = c.create ? c.item->CreateBinaryFile("NBstream") : c.item->OpenAsBinaryFile(true);
        EXPECT_EQ(stream.IsNil(), c.error != 0);
        EXPECT_EQ(c.item->LastErrorCode(), c.error);
    }
}

TEST_F(FilesTest, DeleteRemovesTheFileAndSaysWhyItCannot)
{
    WriteFile("file", "abc");
    const auto file = Folder()->Child("file");
    file->Delete();
    EXPECT_EQ(file->LastErrorCode(), 0);
    EXPECT_FALSE(file->Exists());
    // A successful Delete leaves 0; a second one finds nothing to remove and reports ENOENT.
    file->Delete();
    EXPECT_EQ(file->LastErrorCode(), ENOENT);
}

TEST_F(FilesTest, OpenGivesNilForWhatIsNoReadableFile)
{
    fs::create_directories(folder_ / "folder");
    WriteFile("locked", "abc");
    // Mode 0 takes away every permission, so only root can still read the file.
    chmod((folder_ / "locked").c_str(), 0);
    EXPECT_TRUE(Folder()->Child("folder")->OpenAsBinaryFile(false).IsNil());
    EXPECT_TRUE(Folder()->Child("missing")->OpenAsBinaryFile(true).IsNil());
    if (geteuid() != 0) { // root reads every file
        EXPECT_TRUE(Folder()->Child("locked")->OpenAsBinaryFile(false).IsNil());
    }
    // Creating a file in place of a folder gives nil.
    EXPECT_TRUE(Folder()->Child("folder")->CreateBinaryFile("NBstream").IsNil());
}

struct NoFileCase {
    const char* what;
    fs::path place;
    int error;
};

// What is no regular file opens as nothing, at once: a FIFO with no writer
// would hold a plain open for good.
TEST_F(FilesTest, WhatIsNoRegularFileOpensAsNothingWithoutWaiting)
{
    // The FIFO has no writer, so a plain open of it would block; the link to /dev/zero reaches a
    // character device.
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ / "zero");
    const NoFileCase cases[] = {
        {"a FIFO", folder_ / "fifo", ENOTSUP},
        {"a link to a device", folder_ / "zero", ENOTSUP},
        {"a link loop", folder_ / "loop", ELOOP},
    };
    // The link points to itself, so following it fails with ELOOP.
    fs::create_symlink(folder_ / "loop", folder_ / "loop");
    for (const auto& c : cases) {
        for (const bool writable : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (writable ? ", for writing" : ", read-only"));
            const auto item = rb::New<rb::FolderItem>(c.place);
            EXPECT_TRUE(item->OpenAsBinaryFile(writable).IsNil());
            EXPECT_EQ(item->LastErrorCode(), c.error);
        }
    }
    // Opening left the FIFO where it was, still a FIFO.
    EXPECT_EQ(fs::status(folder_ / "fifo").type(), fs::file_type::fifo);
}

TEST_F(FilesTest, PreferencesIsTheConfigurationFolderMadeOnDemand)
{
    const fs::path config = folder_ / "config";
    // Preferences takes its folder from XDG_CONFIG_HOME, which stays set for the rest of the
    // process.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    auto preferences = rb::SpecialFolder::Preferences();
    ASSERT_FALSE(preferences.IsNil());
    EXPECT_EQ(preferences->Path(), config);
    EXPECT_TRUE(fs::is_directory(config));
}

} // namespace
