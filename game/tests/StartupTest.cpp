#include "GameFixture.h"
#include "PlayDriver.h"

#include "App.h"
#include "MenuBar1.h"
#include "Module1.h"
#include "SoundItems.h"
#include "Startup.h"
#include "Window1.h"

#include "rb/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using Startup = GameFixture;

bool EditorIsUp()
{
    return !rb::GetImplicitWindow("preferencewindow.preferencewindow").IsNil();
}

struct PreferencesCase {
    const char* what;
    std::optional<std::string> file; // nullopt: no file
    double ratio;
    bool preferred;
    bool quiet;
};

std::string Preferences(const char* doubleBytes, char preferred, char quiet)
{
    return std::string(doubleBytes, 8) + preferred + quiet;
}

TEST_F(Startup, ReadsThePreferencesAndOpensTheEditorUntilTheyWereSaved)
{
    const PreferencesCase cases[] = {
        {"no file", std::nullopt, 0.0, false, false},
        {"preferred False", Preferences("\x3f\xe0\0\0\0\0\0\0", 0, 1), 0.5, false, true},
        {"preferred True", Preferences("\x3f\xe8\0\0\0\0\0\0", 1, 0), 0.75, true, false},
        {"shorter than ten bytes", std::string("\x3f\xe0\0\0\0\0\0\0\x01", 9), 0.0, false, false},
        {"empty", std::string(), 0.0, false, false},
        {"longer than ten bytes", Preferences("\x3f\xe0\0\0\0\0\0\0", 1, 1) + "tail", 0.5, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::remove(PreferencesFile(), ignored);
        if (c.file)
            WritePreferencesBytes(*c.file);
        StartGame();
        EXPECT_EQ(Module1::ratio, c.ratio);
        EXPECT_EQ(App::Instance()->preferred, c.preferred);
        EXPECT_EQ(App::Instance()->quiet, c.quiet);
        EXPECT_EQ(EditorIsUp(), !c.preferred);
        FinishGame();
        Module1::ratio = 0.0;
    }
}

struct NoFileCase {
    const char* what;
    void (*make)(const fs::path& file);
};

// What is no regular file where the preferences file belongs is read as no
// file, at once: a FIFO with no writer held the start for good.
TEST_F(Startup, SomethingThatIsNoRegularFileInPlaceOfThePreferencesLeavesTheDefaults)
{
    const NoFileCase cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to nothing", [](const fs::path& file) { fs::create_symlink(file.parent_path() / "missing", file); }},
        {"a link loop", [](const fs::path& file) { fs::create_symlink(file, file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(PreferencesFile());
        c.make(PreferencesFile());
        StartGame();
        EXPECT_EQ(Module1::ratio, 0.0);
        EXPECT_FALSE(App::Instance()->preferred);
        EXPECT_FALSE(App::Instance()->quiet);
        EXPECT_TRUE(EditorIsUp());
        FinishGame();
    }
}

TEST_F(Startup, TheApplicationOpensBeforeTheMainWindowDealsTheBoxes)
{
    StartGame();
    // The deal needs the catalogue that the application's Open event builds.
    ASSERT_FALSE(Module1::d.IsNil());
    EXPECT_EQ(Module1::s->Ubound(), 41);
    EXPECT_EQ(Window1::Instance(), Window1::Instance());
}

TEST_F(Startup, ActivatesTheBundledFontForTheGame)
{
    StartGame();
    EXPECT_TRUE(QFontDatabase::families().contains("Kidprint Regular"));
}

TEST_F(Startup, GoesOnWithoutTheFontFile)
{
    RemoveResource("Kidprint Regular.scr");
    StartGame();
    EXPECT_EQ(Module1::s->Ubound(), 41);
}

struct BrokenInstallCase {
    const char* what;
    void (*breakIt)(const fs::path& resources);
    const char* named; // the files the message names; nullptr: no message
};

void Empty(const fs::path& file)
{
    fs::resize_file(file, 0);
}

// Whether the message box that is up is the transient child of a window of
// the program, which the window manager keeps it above.
bool AMessageBoxStandsOverAWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box->windowHandle()->transientParent() != nullptr;
    return false;
}

// A broken install is told once, as the game starts: the files the game opens
// by name that are missing, unreadable or empty, at most ten of them, and the
// folder they belong in. The game goes on as it would without them.
TEST_F(Startup, ABrokenInstallIsToldOnceAtTheStart)
{
    const BrokenInstallCase cases[] = {
        {"a whole install", [](const fs::path&) {}, nullptr},
        {"pop.wav missing", [](const fs::path& resources) { fs::remove(resources / "pop.wav"); }, "pop.wav"},
        {"pop.wav empty", [](const fs::path& resources) { Empty(resources / "pop.wav"); }, "pop.wav"},
        {"two sounds and a picture missing",
         [](const fs::path& resources) {
             for (const char* file : {"Bell2.wav", "buzz.wav", "basket.png"})
                 fs::remove(resources / file);
         },
         "basket.png, Bell2.wav, buzz.wav"},
        {"the font empty", [](const fs::path& resources) { Empty(resources / "Kidprint Regular.scr"); },
         "Kidprint Regular.scr"},
        {"no resources folder", [](const fs::path& resources) { fs::remove_all(resources); },
         "artichoke.png, asparagus.png, broccoli.png, cabbage.png, carrot.png, cauliflower.png, corn.png, "
         "cucumber.png, green-onion.png, green-pepper.png and 51 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Resources());
        fs::copy(fs::path(RB_BUNDLE_DIR) / "Resources", Resources(), fs::copy_options::recursive);
        c.breakIt(Resources());
        StartGame();
        const std::vector<std::string> messages = play::OpenMessages();
        if (c.named == nullptr) {
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            const std::string& text = messages.front();
            EXPECT_NE(text.find("\"" + Resources().string() + "\""), std::string::npos) << text;
            EXPECT_NE(text.find("\n" + std::string(c.named) + "\n"), std::string::npos) << text;
            EXPECT_NE(text.find("Reinstalling the game mends this."), std::string::npos) << text;
            EXPECT_TRUE(AMessageBoxStandsOverAWindow()) << "it would come up under the start-up's windows";
        }
        EXPECT_EQ(Module1::s->Ubound(), 41) << "the game did not go on";
        play::CloseMessages();
        FinishGame();
    }
}

TEST_F(Startup, TheFinalisationReleasesSoundsMenuBarCatalogueAndDeck)
{
    StartGame();
    const auto bar = MenuBar1::Instance();
    ASSERT_FALSE(Bell2().IsNil());
    FinishGame();
    EXPECT_TRUE(Bell2().IsNil());
    EXPECT_TRUE(Module1::d.IsNil());
    EXPECT_TRUE(Module1::s.IsNil());
    EXPECT_NE(MenuBar1::Instance(), bar);
    MenuBar1::Exit();
    Module1::s = rb::CreateArray(-1);
}

// A live "Window1.Window1" that is no Window1 makes the start-up routine's
// main window raise: the run ends as after a quit, without its event loop.
TEST_F(Startup, AnExceptionEscapingTheStartUpEndsTheRunAsAQuitDoes)
{
    rb::New<rb::Window>("Window1.Window1")->Constructor();
    bool loopRan = false;
    QObject loopWatch;
    QTimer::singleShot(0, &loopWatch, [&] {
        loopRan = true;
        QCoreApplication::exit(7);
    });
    int argc = 1;
    char name[] = "Nubrello";
    char* argv[] = {name, nullptr};

    testing::internal::CaptureStderr();
    const int status = RunNubrello(argc, argv);
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(Module1::s.IsNil()) << "the finalisation did not run";
    EXPECT_NE(report.find("rb: unhandled IllegalCastException"), std::string::npos) << report;
    Module1::s = rb::CreateArray(-1);
}

} // namespace
