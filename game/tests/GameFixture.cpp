/*
 * Gives each test its own bundle under HOME: a copy of the built Resources, a link to the built
 * Plugins, and the executable path pointed into it so the runtime resolves both there. StartGame
 * and FinishGame run the program's start-up and end around a test, and TearDown finishes a game
 * the test left running. The preferences helpers write the file in XDG_CONFIG_HOME either as raw
 * bytes or through the program's own writer.
 */
#include "GameFixture.h"

#include "PreferencesFile.h"
#include "Startup.h"

#include "rb/Runtime.h"
#include "rb/testing/TestBundle.h"
#include "testsupport/QtApplication.h"

#include <QApplication>

#include <fstream>

namespace fs = std::filesystem;

void GameFixture::SetUpTestSuite()
{
    // The Qt application and the runtime are started once for the whole suite, before any test.
    auto& [argc, argv] = rbtest::StartQtApplication();
    rb::RuntimeInit(argc, argv);
}

void GameFixture::SetUp()
{
    // The counter gives every test a new directory, so no test meets an earlier test's copy.
    static int bundles = 0;
    bundle_ = fs::path(std::getenv("HOME")) / ("bundle" + std::to_string(++bundles));
    fs::create_directories(bundle_ / "bin");
    fs::copy(fs::path(RB_BUNDLE_DIR) / "Resources", Resources(), fs::copy_options::recursive);
    fs::create_directory_symlink(fs::path(RB_BUNDLE_DIR) / "Plugins", bundle_ / "Plugins");
    rb::testing::OverrideExecutableFile(bundle_ / "bin" / "Nubrello");
    std::error_code ignored;
    // The error code absorbs any failure, so a missing file is not an error.
    fs::remove(PreferencesFile(), ignored);
}

void GameFixture::TearDown()
{
    // Only a started game is finished, so a test that called FinishGame itself does not finalise
    // twice.
    if (started_)
        FinishGame();
    rb::testing::OverrideExecutableFile({});
}

void GameFixture::StartGame()
{
    started_ = true;
    // Startup runs as the framework's initialisation delegate.
    rb::RunFrameworkInitialization(rb::RuntimeCreateDelegate(std::function<void()>(Startup), "(  )"));
    rb::testing::OpenApplication();
    ProcessEvents();
}

void GameFixture::FinishGame()
{
    started_ = false;
    Finalise();
    rb::RuntimeExit();
    ProcessEvents();
}

void GameFixture::ProcessEvents()
{
    // Three rounds, so events posted while handling earlier ones are handled too.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void GameFixture::RemoveResource(const std::string& name) const
{
    fs::remove(Resources() / name);
}

fs::path GameFixture::PreferencesFile() const
{
    return fs::path(std::getenv("XDG_CONFIG_HOME")) / ::PreferencesFile::kName;
}

void GameFixture::WritePreferencesBytes(const std::string& bytes) const
{
    std::ofstream(PreferencesFile(), std::ios::binary) << bytes;
}

void GameFixture::WritePreferences(double ratio, bool preferred, bool quiet) const
{
    // Both steps are ASSERTed: a nil stream or a nonzero status stops the test before it plays on
    // bad preferences.
    const auto stream = ::PreferencesFile::OpenForWriting(*rb::New<rb::FolderItem>(PreferencesFile()));
    ASSERT_FALSE(stream.IsNil());
    ASSERT_EQ(::PreferencesFile::WriteAndClose(*stream, {ratio, preferred, quiet}), 0);
}
