/*
 * Shared fixture for the font plug-in tests. It loads the plug-in once with the callback spy and
 * activates the Kidprint font and three test fonts for the rest of the program; the test fonts are
 * first copied into a suite-wide folder. Both spies are cleared before each test, and the Font
 * Manager spy again after it. ActiveFont ties one file's local activation to an object's lifetime,
 * and family lookups go through the plug-in's global GetFontFamilyKWX.
 */
#include "KwxFontsTest.h"

#include <platform/FileSpecs.h>
#include <platform/FontManager.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace kwxtest {

namespace {

FSSpec SpecOf(const std::string& path)
{
    FSSpec fileSpec{};
    // Throws so that a missing file fails setup instead of activating nothing.
    if (!platform::FSSpecFromPath(path, &fileSpec))
        throw std::runtime_error("no FSSpec for " + path);
    return fileSpec;
}

const FontFolder& SuiteFolder()
{
    // A function-local static: the folder is made on first use and kept until the program ends, so
    // the copied font files outlive every test.
    static const FontFolder folder;
    return folder;
}

} // namespace

ActiveFont::ActiveFont(std::string path) : path_(std::move(path))
{
    const FSSpec fileSpec = SpecOf(path_);
    // Activated in the local context only; any error throws, so a constructed ActiveFont always
    // stands for an active file.
    if (FMActivateFonts(&fileSpec, nullptr, nullptr, kFMLocalActivationContext) != noErr)
        throw std::runtime_error("cannot activate " + path_);
}

ActiveFont::~ActiveFont()
{
    const FSSpec fileSpec = SpecOf(path_);
    // The spec is rebuilt from the stored path, and the deactivation result is ignored.
    FMDeactivateFonts(&fileSpec, nullptr, nullptr, kFMLocalActivationContext);
}

void KwxFontsTest::SetUpTestSuite()
{
    LoadPluginWith(&CallbackSpy::Resolve);
    // Active for the rest of the program.
    static const auto fonts = [] {
        std::vector<std::unique_ptr<ActiveFont>> active;
        active.push_back(std::make_unique<ActiveFont>(KidprintFile()));
        for (const char* name : {"PlatformTest-Regular.ttf", "PlatformTest-Bold.ttf", "PlatformTest-Italic.otf"})
            active.push_back(std::make_unique<ActiveFont>(SuiteFolder().Copy(rbtest::TestFont(name), name)));
        return active;
    }();
    (void)fonts;
}

void KwxFontsTest::SetUp()
{
    CallbackSpy::Clear();
    FontManagerSpy::Clear();
}

void KwxFontsTest::TearDown()
{
    FontManagerSpy::Clear();
}

std::string KwxFontsTest::TestFontFile(std::string_view dataName)
{
    return SuiteFolder().Path(dataName);
}

std::vector<ActivatedFont> KwxFontsTest::ActivatedFonts()
{
    return {
        {kKidprintFamily, 0, KidprintFile()},
        {kTestFamilyMacRoman, 0, TestFontFile("PlatformTest-Regular.ttf")},
        {kTestFamilyMacRoman, kBold, TestFontFile("PlatformTest-Bold.ttf")},
    };
}

Ref<Object> KwxFontsTest::FamilyNamed(std::string_view name)
{
    // The name is passed as a Mac Roman host string, and the plug-in's returned object is adopted
    // into a Ref.
    const Ref<Object> text = MacRomanString(name);
    return rb::AdoptPluginResult(
        CallGlobal<void*>("GetFontFamilyKWX(name as string) as FontFamilyKWX", rb::HostObjectOf(text)));
}

Ref<Object> KwxFontsTest::NewInstance(std::string_view className)
{
    return rb::NewPluginInstance(className);
}

} // namespace kwxtest
