/*
 * Tests the font manager calls against fontconfig: local and global activation and deactivation of
 * font files, finding families by name, walking a family's instances, matching styles, reading a
 * font file as a resource, generation counters and the error codes given for bad input. The
 * fixture copies test fonts into a TemporaryFolder and activates them through Activate, which
 * records each success in active_ so that TearDown can deactivate it. Activation events reach the
 * global gEvents through a listener set in SetUp, and Qt messages reach gMessages through a
 * handler that one test installs. Global activation is expected to copy the file into the fonts
 * folder under XDG_DATA_HOME.
 */
#include <platform/FileSpecs.h>
#include <platform/FontActivation.h>
#include <platform/FontManager.h>

#include "TestFonts.h"

#include <QLoggingCategory>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace platform::test;

struct ActivationEvent {
    std::string path;
    bool activated;
    // The defaulted comparison lets whole event lists be checked with one EXPECT_EQ.
    bool operator==(const ActivationEvent&) const = default;
};

// The listener is a free function, so what it records must live outside the fixture.
std::vector<ActivationEvent> gEvents;

void RecordActivation(const char* path, bool activated)
{
    // The path is copied into a std::string here, so the event stays readable after the call
    // returns.
    gEvents.push_back({path, activated});
}

// Each message as "<category> <type>: <text>".
std::vector<std::string> gMessages;

void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A message logged without a category has a null category pointer, taken here as an empty
    // string.
    const std::string category = context.category != nullptr ? context.category : "";
    // Only warnings are told apart; every other message type is written as "other".
    const char* kind = type == QtWarningMsg ? "warning" : "other";
    gMessages.push_back(category + " " + kind + ": " + text.toStdString());
}

FMFontFamily FamilyNamed(std::string_view bytes)
{
    // Gives 0 when no family has the name, which is how the tests check that a family is absent.
    return FMGetFontFamilyFromName(Str255Of(bytes).data());
}

std::string NameOf(FMFontFamily family)
{
    Str255 name{};
    // EXPECT rather than ASSERT, since ASSERT may only be used in functions that return void.
    EXPECT_EQ(FMGetFontFamilyName(family, name), noErr);
    return StringOf(name);
}

std::string ContainerPathOf(FMFont font)
{
    FSSpec fileSpec{};
    EXPECT_EQ(FMGetFontContainer(font, &fileSpec), noErr);
    // An FSSpec that yields no path turns into an empty string, which fails any comparison with a
    // real path.
    return platform::PathFromFSSpec(fileSpec).value_or("");
}

fs::path UserFontFolder()
{
    // The folder that global activation copies files into and removes them from.
    return fs::path(std::getenv("XDG_DATA_HOME")) / "fonts";
}

// Activations made through the fixture are undone after each test, so that
// every test starts from the machine's own fonts.
class FontManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared first, so that each test sees only the events of its own activations.
        gEvents.clear();
        platform::SetFontActivationListener(RecordActivation);
    }

    void TearDown() override
    {
        // Undoes every activation the test left in place, with the same options that Deactivate
        // uses.
        for (const auto& path : active_) {
            const FSSpec fileSpec = FileSpecOf(path);
            FMDeactivateFonts(&fileSpec, nullptr, nullptr, 0);
        }
        // Cleared so that nothing after the test writes into gEvents.
        platform::SetFontActivationListener(nullptr);
    }

    // Only successful activations are recorded, so TearDown never tries to undo one that failed.
    OSStatus Activate(const std::string& path, uint32_t options = kFMLocalActivationContext)
    {
        const FSSpec fileSpec = FileSpecOf(path);
        const OSStatus status = FMActivateFonts(&fileSpec, nullptr, nullptr, options);
        if (status == noErr)
            active_.push_back(path);
        return status;
    }

    OSStatus Deactivate(const std::string& path)
    {
        const FSSpec fileSpec = FileSpecOf(path);
        // Taken off the list before the call, so TearDown does not try again even if this
        // deactivation fails.
        std::erase(active_, path);
        return FMDeactivateFonts(&fileSpec, nullptr, nullptr, 0);
    }

    // The test family, its three files activated for this process.
    FMFontFamily ActivateTestFamily()
    {
        // Regular, Bold and Italic, which later tests expect at styles 0, 1 and 2.
        for (const char* file : {"PlatformTest-Regular.ttf", "PlatformTest-Bold.ttf", "PlatformTest-Italic.otf"})
            EXPECT_EQ(Activate(folder_.CopyOfTestFile(file)), noErr) << file;
        return FamilyNamed(kTestFamilyMacRoman);
    }

    TemporaryFolder folder_;
    std::vector<std::string> active_;
};

TEST_F(FontManagerTest, LocalActivationMakesTheFamilyKnownUntilDeactivation)
{
    // The copy is given a different file name, so the family can only be found by the name inside
    // the font.
    const std::string path = folder_.CopyOfTestFile("PlatformTest-Regular.ttf", "renamed font.ttf");
    // Checks that the test family is not already installed on the machine, without which the test
    // would prove nothing.
    ASSERT_FALSE(FontconfigFamilies().contains(std::string(kTestFamilyUtf8)));
    ASSERT_EQ(FamilyNamed(kTestFamilyMacRoman), 0);
    // Any change to the active fonts must move this counter, which is checked after both
    // activation and deactivation.
    const uint32_t before = FMGetGeneration();

    ASSERT_EQ(Activate(path), noErr);
    EXPECT_NE(FMGetGeneration(), before);
    EXPECT_TRUE(FontconfigFamilies().contains(std::string(kTestFamilyUtf8)));
    const FMFontFamily family = FamilyNamed(kTestFamilyMacRoman);
    EXPECT_GT(family, 0);
    EXPECT_EQ(NameOf(family), kTestFamilyMacRoman);
    EXPECT_EQ(gEvents, (std::vector<ActivationEvent>{{path, true}}));

    const uint32_t activated = FMGetGeneration();
    ASSERT_EQ(Deactivate(path), noErr);
    EXPECT_NE(FMGetGeneration(), activated);
    EXPECT_FALSE(FontconfigFamilies().contains(std::string(kTestFamilyUtf8)));
    EXPECT_EQ(FamilyNamed(kTestFamilyMacRoman), 0);
    EXPECT_EQ(gEvents.back(), (ActivationEvent{path, false}));
}

TEST_F(FontManagerTest, FamilyNamesAreFoundAsMacRomanOrUtf8IgnoringCase)
{
    const FMFontFamily family = ActivateTestFamily();
    ASSERT_GT(family, 0);
    // The MacRoman name, the UTF-8 name and the MacRoman name with its letters in other cases.
    for (const std::string_view name :
         {kTestFamilyMacRoman, kTestFamilyUtf8, std::string_view("rb PLATFORM t\x8Est")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FamilyNamed(name), family);
    }
    // A value that no encoding uses, so the check shows that the call wrote it.
    TextEncoding encoding = 99;
    EXPECT_EQ(FMGetFontFamilyTextEncoding(family, &encoding), noErr);
    EXPECT_EQ(encoding, kTextEncodingMacRoman);
}

TEST_F(FontManagerTest, NameWithoutMacRomanFormIsGivenAsUtf8)
{
    // This family's name has no MacRoman form, so it is given and found as UTF-8.
    ASSERT_EQ(Activate(folder_.CopyOfTestFile("PlatformCyrillic-Regular.ttf")), noErr);
    const FMFontFamily family = FamilyNamed(kCyrillicFamilyUtf8);
    ASSERT_GT(family, 0);
    EXPECT_EQ(NameOf(family), kCyrillicFamilyUtf8);
    TextEncoding encoding = 0;
    EXPECT_EQ(FMGetFontFamilyTextEncoding(family, &encoding), noErr);
    EXPECT_EQ(encoding, kTextEncodingUTF8);
}

TEST_F(FontManagerTest, GlobalActivationGoesThroughTheUserFontFolder)
{
    const std::string path = folder_.CopyOfTestFile("PlatformTest-Regular.ttf");
    const fs::path copy = UserFontFolder() / "PlatformTest-Regular.ttf";

    ASSERT_EQ(Activate(path, kFMGlobalActivationContext), noErr);
    EXPECT_TRUE(fs::exists(copy));
    // The event names the copy in the user font folder, not the file that was passed in.
    EXPECT_EQ(gEvents, (std::vector<ActivationEvent>{{copy.string(), true}}));
    EXPECT_GT(FamilyNamed(kTestFamilyMacRoman), 0);

    ASSERT_EQ(Deactivate(path), noErr);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(gEvents.back(), (ActivationEvent{copy.string(), false}));
    EXPECT_EQ(FamilyNamed(kTestFamilyMacRoman), 0);
}

TEST_F(FontManagerTest, GlobalActivationNeverReplacesTheUsersOwnFile)
{
    const std::string path = folder_.CopyOfTestFile("PlatformTest-Regular.ttf");
    fs::create_directories(UserFontFolder());
    const fs::path users = UserFontFolder() / "PlatformTest-Regular.ttf";
    // A different font is put under the same name first; global activation must refuse with
    // dupFNErr, and the file size shows it was left as it was.
    fs::copy_file(rbtest::TestFont("PlatformCyrillic-Regular.ttf"), users);

    EXPECT_EQ(Activate(path, kFMGlobalActivationContext), dupFNErr);
    EXPECT_EQ(fs::file_size(users), fs::file_size(rbtest::TestFont("PlatformCyrillic-Regular.ttf")));
    EXPECT_TRUE(gEvents.empty());
    // Removed by hand, since it was never recorded in active_.
    fs::remove(users);
}

TEST_F(FontManagerTest, ActivatingAnActiveFileAgainChangesNothing)
{
    const std::string path = folder_.CopyOfTestFile("PlatformTest-Regular.ttf");
    ASSERT_EQ(Activate(path), noErr);
    const uint32_t generation = FMGetGeneration();
    // A second activation of the same file succeeds but moves neither the generation nor the event
    // list.
    EXPECT_EQ(Activate(path), noErr);
    EXPECT_EQ(FMGetGeneration(), generation);
    EXPECT_EQ(gEvents.size(), 1u);
    // One deactivation undoes both activations, so the family is gone afterwards.
    EXPECT_EQ(Deactivate(path), noErr);
    EXPECT_EQ(FamilyNamed(kTestFamilyMacRoman), 0);
}

TEST_F(FontManagerTest, BadActivationsGiveErrorCodesAndChangeNothing)
{
    std::ofstream(folder_.Path("empty.ttf")).flush();
    FSSpec unknownFolder = FileSpecOf(folder_.CopyOfTestFile("PlatformTest-Regular.ttf"));
    // A directory ID that no folder was given.
    unknownFolder.parID = 0x7FFFFF00;
    // The filter's value is unused; any non-null filter is refused.
    const int filter = 0;
    // Files that are not fonts give kFMFontContainerAccessErr, a missing file gives fnfErr, and a
    // bad directory, unknown options or a filter give paramErr.
    const struct {
        const char* label;
        FSSpec fileSpec;
        const void* filter;
        uint32_t options;
        OSStatus expected;
    } cases[] = {
        {"text file", FileSpecOf(folder_.CopyOfTestFile("NotAFont.ttf")), nullptr, 0, kFMFontContainerAccessErr},
        {"empty file", FileSpecOf(folder_.Path("empty.ttf")), nullptr, 0, kFMFontContainerAccessErr},
        {"text file, global", FileSpecOf(folder_.Path("NotAFont.ttf")), nullptr, 1, kFMFontContainerAccessErr},
        {"folder", FileSpecOf(folder_.Path("")), nullptr, 0, kFMFontContainerAccessErr},
        {"missing file", FileSpecOf(folder_.Path("absent.ttf")), nullptr, 0, fnfErr},
        {"unknown directory ID", unknownFolder, nullptr, 0, paramErr},
        {"unknown options", FileSpecOf(folder_.Path("PlatformTest-Regular.ttf")), nullptr, 2, paramErr},
        {"a filter", FileSpecOf(folder_.Path("PlatformTest-Regular.ttf")), &filter, 0, paramErr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        const uint32_t generation = FMGetGeneration();
        EXPECT_EQ(FMActivateFonts(&row.fileSpec, row.filter, nullptr, row.options), row.expected);
        // No failed activation may move the generation.
        EXPECT_EQ(FMGetGeneration(), generation);
    }
    EXPECT_EQ(FMActivateFonts(nullptr, nullptr, nullptr, 0), paramErr);
    EXPECT_TRUE(gEvents.empty());
    // The failed global activation must leave no copy in the user font folder.
    EXPECT_FALSE(fs::exists(UserFontFolder() / "NotAFont.ttf"));
}

TEST_F(FontManagerTest, DeactivatingAFileNeverActivatedIsAnError)
{
    const FSSpec fileSpec = FileSpecOf(folder_.CopyOfTestFile("PlatformTest-Regular.ttf"));
    const uint32_t generation = FMGetGeneration();
    // Deactivating a file that was never activated gives its own error, not paramErr.
    EXPECT_EQ(FMDeactivateFonts(&fileSpec, nullptr, nullptr, 0), kFMFontNotActivatedErr);
    EXPECT_EQ(FMDeactivateFonts(nullptr, nullptr, nullptr, 0), paramErr);
    EXPECT_EQ(FMGetGeneration(), generation);
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(FontManagerTest, DeactivationTakesNoContextAndRefusesOtherOptions)
{
    const std::string path = folder_.CopyOfTestFile("PlatformTest-Regular.ttf");
    ASSERT_EQ(Activate(path, kFMGlobalActivationContext), noErr);
    const FSSpec fileSpec = FileSpecOf(path);
    const uint32_t generation = FMGetGeneration();
    // Every nonzero option is refused, including the ones activation accepts.
    for (const uint32_t options : {1u, 2u, 0x80000000u}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(FMDeactivateFonts(&fileSpec, nullptr, nullptr, options), paramErr);
    }
    EXPECT_EQ(FMGetGeneration(), generation);
    // The refused calls left the global copy in place.
    EXPECT_TRUE(fs::exists(UserFontFolder() / fs::path(path).filename()));
    EXPECT_EQ(Deactivate(path), noErr);
    EXPECT_FALSE(fs::exists(UserFontFolder() / fs::path(path).filename()));
}

// A warning of the platform's own category, which can be switched off alone.
TEST_F(FontManagerTest, FileThatIsNoFontIsSaidInThePlatformFontsCategory)
{
    const std::string path = folder_.CopyOfTestFile("NotAFont.ttf");
    gMessages.clear();
    // The previous handler is kept so that it can be put back after the test.
    const QtMessageHandler previous = qInstallMessageHandler(RecordMessage);
    EXPECT_EQ(Activate(path), kFMFontContainerAccessErr);
    // Switching off this category silences the second activation, so exactly one message is
    // expected.
    QLoggingCategory::setFilterRules("platform.fonts.warning=false");
    EXPECT_EQ(Activate(path), kFMFontContainerAccessErr);
    // Empty rules drop the filter again, so later tests see warnings.
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);
    EXPECT_EQ(gMessages, std::vector<std::string>{"platform.fonts warning: font file '" + path +
                                                  "': not a font file; not activated"});
}

TEST_F(FontManagerTest, DeactivationKeepsTheOtherActivatedFonts)
{
    const FMFontFamily family = ActivateTestFamily();
    ASSERT_EQ(Activate(folder_.CopyOfTestFile("PlatformCyrillic-Regular.ttf")), noErr);
    // The path is the same copy that was activated, since CopyOfTestFile put it there.
    ASSERT_EQ(Deactivate(folder_.Path("PlatformCyrillic-Regular.ttf")), noErr);
    EXPECT_EQ(FamilyNamed(kCyrillicFamilyUtf8), 0);
    EXPECT_EQ(FamilyNamed(kTestFamilyMacRoman), family);
    EXPECT_TRUE(FontconfigFamilies().contains(std::string(kTestFamilyUtf8)));
}

TEST_F(FontManagerTest, ActivatedFontsSurviveAReloadOfFontconfig)
{
    const FMFontFamily family = ActivateTestFamily();
    const uint32_t generation = FMGetGeneration();
    // Makes fontconfig reload its configuration; the activated fonts must stay and keep their
    // family number.
    ASSERT_EQ(FcInitReinitialize(), FcTrue);
    EXPECT_NE(FMGetGeneration(), generation) << "the set of fonts may have changed";
    EXPECT_EQ(FamilyNamed(kTestFamilyMacRoman), family);
    EXPECT_TRUE(FontconfigFamilies().contains(std::string(kTestFamilyUtf8)));
}

TEST_F(FontManagerTest, InstancesGiveEachFontOfTheFamilyWithItsStyle)
{
    const FMFontFamily family = ActivateTestFamily();
    FMFontFamilyInstanceIterator iterator{};
    ASSERT_EQ(FMCreateFontFamilyInstanceIterator(family, &iterator), noErr);
    std::map<FMFontStyle, std::string> files;
    FMFont font = 0;
    FMFontStyle style = -1;
    FMFontSize size = -1;
    while (FMGetNextFontFamilyInstance(&iterator, &font, &style, &size) == noErr) {
        // Each test file is a scalable font, so it is reported with size 0.
        EXPECT_EQ(size, 0) << "scalable fonts have size 0";
        // Keyed by style, so a font reported twice or under the wrong style breaks the map
        // comparison.
        files[style] = fs::path(ContainerPathOf(font)).filename().string();
    }
    EXPECT_EQ(FMDisposeFontFamilyInstanceIterator(&iterator), noErr);
    EXPECT_EQ(files,
              (std::map<FMFontStyle, std::string>{
                  {0, "PlatformTest-Regular.ttf"}, {1, "PlatformTest-Bold.ttf"}, {2, "PlatformTest-Italic.otf"}}));
}

// Medium and SemiBold carry the style bits of Regular and of Bold at a weight
// between the two; numbered first, they would win every tie that the weight
// did not break.
TEST_F(FontManagerTest, StyleRequestsFindTheNearestFont)
{
    for (const char* file : {"PlatformTest-Medium.ttf", "PlatformTest-SemiBold.ttf"})
        ASSERT_EQ(Activate(folder_.CopyOfTestFile(file)), noErr) << file;
    // Medium and SemiBold already make the family known before the three main files join it.
    ASSERT_NE(FamilyNamed(kTestFamilyMacRoman), 0);
    const FMFontFamily family = ActivateTestFamily();
    const struct {
        FMFontStyle asked;
        FMFontStyle intrinsic;
        const char* file;
        FourCharCode format;
    } cases[] = {
        {0, 0, "PlatformTest-Regular.ttf", kTrueTypeFormat},
        {1, 1, "PlatformTest-Bold.ttf", kTrueTypeFormat},
        {2, 2, "PlatformTest-Italic.otf", kOpenTypeCffFormat},
        {4, 0, "PlatformTest-Regular.ttf", kTrueTypeFormat}, // underline is drawn, not a font
        {5, 1, "PlatformTest-Bold.ttf", kTrueTypeFormat},
    };
    // For each asked-for style, checks the font chosen, its own style, file and format, that the
    // font leads back to the family, and the container found straight from the family.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.asked);
        FMFont font = 0;
        FMFontStyle intrinsic = -1;
        ASSERT_EQ(FMGetFontFromFontFamilyInstance(family, row.asked, &font, &intrinsic), noErr);
        EXPECT_EQ(intrinsic, row.intrinsic);
        EXPECT_EQ(fs::path(ContainerPathOf(font)).filename(), row.file);
        FourCharCode format = 0;
        EXPECT_EQ(FMGetFontFormat(font, &format), noErr);
        EXPECT_EQ(format, row.format);
        FMFontFamily owner = 0;
        FMFontStyle own = -1;
        EXPECT_EQ(FMGetFontFamilyInstanceFromFont(font, &owner, &own), noErr);
        EXPECT_EQ(owner, family);
        EXPECT_EQ(own, row.intrinsic);
        FSSpec container{};
        // The 0 is the size asked for, which the scalable fonts ignore.
        EXPECT_EQ(FMGetFontContainerFromFontFamilyInstance(family, row.asked, 0, &container), noErr);
        EXPECT_EQ(platform::PathFromFSSpec(container), folder_.Path(row.file));
    }
    FMFont boldItalic = 0;
    FMFontStyle intrinsic = -1;
    // A null pointer for the intrinsic style is accepted.
    EXPECT_EQ(FMGetFontFromFontFamilyInstance(family, 3, &boldItalic, nullptr), noErr);
    EXPECT_EQ(FMGetFontFromFontFamilyInstance(family, 3, &boldItalic, &intrinsic), noErr);
    // No bold italic file is active, so style 3 is met by a font holding one of its two bits.
    EXPECT_TRUE(intrinsic == 1 || intrinsic == 2) << "a font that holds one of the two asked-for bits";
}

TEST_F(FontManagerTest, ResourceIsTheFontFileInTwoPasses)
{
    const FMFontFamily family = ActivateTestFamily();
    std::ifstream file(folder_.Path("PlatformTest-Bold.ttf"), std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    ByteCount size = 0;
    // The first pass gives no buffer and gets the size; the second reads the whole Bold file,
    // asked for as style 1 at size 12.
    ASSERT_EQ(FMGetFontFamilyResource(family, 1, 12, 0, nullptr, &size), noErr);
    ASSERT_EQ(size, expected.size());
    std::string buffer(size, '\0');
    ByteCount read = 0;
    ASSERT_EQ(FMGetFontFamilyResource(family, 1, 12, size, buffer.data(), &read), noErr);
    EXPECT_EQ(read, size);
    EXPECT_EQ(buffer, expected);

    std::string tooSmall(size - 1, '\0');
    // A buffer one byte short gives kFMFontTableAccessErr.
    EXPECT_EQ(FMGetFontFamilyResource(family, 1, 12, size - 1, tooSmall.data(), &read), kFMFontTableAccessErr);
    EXPECT_EQ(tooSmall, std::string(size - 1, '\0')) << "nothing is written past or into a short buffer";
}

TEST_F(FontManagerTest, NewFontsCarryTheGenerationOfTheirActivation)
{
    // A family fontconfig already lists, whose generation must not move when the test family is
    // activated.
    const FMFontFamily system = FamilyNamed(*FontconfigFamilies().begin());
    uint32_t systemGeneration = 0;
    ASSERT_EQ(FMGetFontFamilyGeneration(system, &systemGeneration), noErr);

    const FMFontFamily family = ActivateTestFamily();
    const uint32_t now = FMGetGeneration();
    FMFont font = 0;
    ASSERT_EQ(FMGetFontFromFontFamilyInstance(family, 1, &font, nullptr), noErr);
    uint32_t generation = 0;
    EXPECT_EQ(FMGetFontGeneration(font, &generation), noErr);
    // The font was made by one of the three activations, so its generation lies after the system
    // family's and no later than now.
    EXPECT_LE(generation, now);
    EXPECT_GT(generation, systemGeneration);
    EXPECT_EQ(FMGetFontFamilyGeneration(family, &generation), noErr);
    EXPECT_EQ(generation, now) << "the family changed with its last font";
    uint32_t unchanged = 0;
    EXPECT_EQ(FMGetFontFamilyGeneration(system, &unchanged), noErr);
    EXPECT_EQ(unchanged, systemGeneration);
}

TEST_F(FontManagerTest, NumbersThatNameNoFontOrFamilyAreRefused)
{
    Str255 name{};
    TextEncoding encoding = 0;
    FourCharCode format = 0;
    FSSpec fileSpec{};
    uint32_t generation = 0;
    FMFont font = 0;
    FMFontFamily family = 0;
    FMFontStyle style = 0;
    ByteCount size = 0;
    FMFontFamilyInstanceIterator iterator{};
    // Each call that takes a font number.
    const std::function<OSStatus(FMFont)> byFont[] = {
        [&](FMFont f) { return FMGetFontFormat(f, &format); },
        [&](FMFont f) { return FMGetFontContainer(f, &fileSpec); },
        [&](FMFont f) { return FMGetFontGeneration(f, &generation); },
        [&](FMFont f) { return FMGetFontFamilyInstanceFromFont(f, &family, &style); },
    };
    const std::function<OSStatus(FMFontFamily)> byFamily[] = {
        [&](FMFontFamily f) { return FMGetFontFamilyName(f, name); },
        [&](FMFontFamily f) { return FMGetFontFamilyTextEncoding(f, &encoding); },
        [&](FMFontFamily f) { return FMGetFontFamilyGeneration(f, &generation); },
        [&](FMFontFamily f) { return FMGetFontFromFontFamilyInstance(f, 0, &font, &style); },
        [&](FMFontFamily f) { return FMGetFontContainerFromFontFamilyInstance(f, 0, 12, &fileSpec); },
        [&](FMFontFamily f) { return FMGetFontFamilyResource(f, 0, 12, 0, nullptr, &size); },
        [&](FMFontFamily f) { return FMCreateFontFamilyInstanceIterator(f, &iterator); },
    };
    // Font numbers 0 and 0xFFFFFFFF name no font.
    for (const FMFont unknown : {FMFont{0}, FMFont{0xFFFFFFFF}}) {
        for (std::size_t call = 0; call < std::size(byFont); ++call) {
            SCOPED_TRACE(testing::Message() << "font " << unknown << ", call " << call);
            EXPECT_EQ(byFont[call](unknown), kFMInvalidFontErr);
        }
    }
    // Family numbers 0, -1 and 32767 name no family.
    for (const FMFontFamily unknown : {FMFontFamily{0}, FMFontFamily{-1}, FMFontFamily{32767}}) {
        for (std::size_t call = 0; call < std::size(byFamily); ++call) {
            SCOPED_TRACE(testing::Message() << "family " << unknown << ", call " << call);
            EXPECT_EQ(byFamily[call](unknown), kFMInvalidFontFamilyErr);
        }
    }
    // A null name finds no family, rather than failing another way.
    EXPECT_EQ(FMGetFontFamilyFromName(nullptr), 0);
    EXPECT_EQ(FamilyNamed("No Such Family Anywhere"), 0);
}

} // namespace
