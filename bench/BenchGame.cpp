/*
 * Brings the real game up in-process for the benchmarks and gives them handles on its state and
 * widgets. PrepareEnvironment has to run before Start, because it sets the environment and writes
 * the preferences file that the start-up reads. Start then brings up the Qt application, the
 * runtime and the program. Finish ends them in the reverse order. Between these, Reset puts the
 * main window back to a fresh game, and Serve and ServeFood add a release over the basket on top
 * of it. Each of these steps ends with ProcessEvents, so the benchmarks start from a settled
 * state.
 */
#include "BenchGame.h"

#include "Class1.h"
#include "Module1.h"
#include "PreferencesFile.h"
#include "Startup.h"

#include "rb/Runtime.h"
#include "rb/Window.h"
#include "rb/testing/QtAccess.h"
#include "rb/testing/ScreenScale.h"
#include "rb/testing/TestBundle.h"
#include "testsupport/QtApplication.h"

#include <QApplication>
#include <QBackingStore>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace BenchGame {
namespace {

// The basket area's middle, where a release serves.
constexpr std::int32_t kBasketX = 500;
constexpr std::int32_t kBasketY = 640;

} // namespace

void PrepareEnvironment()
{
    // Static so that the folder outlives this call: HOME and the XDG variables keep naming its
    // path until the process ends, and a local QTemporaryDir would remove the folder on return.
    static QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder for the benchmark's home");
    const QByteArray path = home.path().toUtf8();
    // Qt reads the platform when the application object is created, so this has to be set before
    // Start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path);
    qputenv("XDG_DATA_HOME", path);
    const auto prefs = rb::New<rb::FolderItem>(std::filesystem::path(path.toStdString()) / PreferencesFile::kName);
    const auto stream = PreferencesFile::OpenForWriting(*prefs);
    // A nil stream and a nonzero result from WriteAndClose both count as failure.
    if (stream.IsNil() ||
        PreferencesFile::WriteAndClose(*stream, {.ratio = 0.5, .preferred = true, .quiet = true}) != 0)
        throw std::runtime_error("cannot write the benchmark's preferences file");
}

void Start(double scale)
{
    // The order matters: the Qt application first, then the screen scale (set only below 1), then
    // the runtime, then the executable path the framework resolves the bundle from, and only then
    // Startup through the delegate.
    auto& [argc, argv] = rbtest::StartQtApplication();
    if (scale < 1.0)
        rb::testing::SetScreenScale(scale);
    rb::RuntimeInit(argc, argv);
    rb::testing::OverrideExecutableFile(std::filesystem::path(RB_BUNDLE_DIR) / "bin" / "Nubrello");
    rb::RunFrameworkInitialization(rb::RuntimeCreateDelegate(std::function<void()>(Startup), "(  )"));
    rb::testing::OpenApplication();
    ProcessEvents();
    // The welcome sheet answered, as its OK does.
    Window1::Instance()->howmany = 42;
    // The count is set before the sheet closes, as OK would leave it.
    rb::GetImplicitWindow("firstwindow.firstwindow")->Close();
    ProcessEvents();
}

void Finish()
{
    Finalise();
    rb::RuntimeExit();
    ProcessEvents();
}

void ProcessEvents()
{
    // Three rounds, so that events posted while earlier ones are handled get handled too.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    // Outside an event loop, objects whose deletion was deferred (a served
    // item let go) would stay: the cases after would paint over a pile of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

rb::Ref<Window1> Reset()
{
    auto window = Window1::Instance();
    window->pix = nullptr;
    window->waiting = false;
    window->inbasket = false;
    window->c = 0;
    window->howmany = 42;
    // A Ubound below 0 means an empty array, so the deck is refilled; a deck that still holds
    // items is kept as it is.
    if (Module1::s->Ubound() < 0)
        Module1::dodict();
    ProcessEvents();
    return window;
}

namespace {

rb::Ref<Window1> ServeNext(rb::Ref<Window1> window)
{
    // The handler is called directly at the basket's design coordinates, not through a Qt event.
    window->Canvas1_MouseUp(kBasketX, kBasketY);
    if (window->pix.IsNil())
        throw std::runtime_error("a release over the basket served nothing");
    return window;
}

} // namespace

rb::Ref<Window1> Serve()
{
    return ServeNext(Reset());
}

rb::Ref<Window1> ServeFood(const std::string& key)
{
    auto window = Reset();
    // The deck is replaced by a one-element array holding only that key before the release serves.
    Module1::s = rb::CreateArray(0);
    Module1::s->Element(0, key);
    return ServeNext(window);
}

QWidget* BoardWidget()
{
    return rb::testing::WidgetOf(*Window1::Instance()->Canvas1());
}

QImage::Format WindowImageFormat()
{
    // The paint device is cast to QImage only after devType confirms it is one, since other back
    // ends paint into other kinds of device.
    QPaintDevice* device = BoardWidget()->window()->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        throw std::runtime_error("the window paints into no image");
    return static_cast<QImage*>(device)->format();
}

std::filesystem::path Resources()
{
    return std::filesystem::path(RB_BUNDLE_DIR) / "Resources";
}

QWidget* BoxWidget(const std::string& group)
{
    const auto window = Window1::Instance();
    // The three controls named wbox are searched by index 0 to 2, and the first whose name equals
    // the group wins.
    for (std::int32_t index = 0; index < 3; ++index) {
        const auto box = rb::RuntimeWindowControlByNameIndex(window, "wbox", index).Cast<Class1>();
        if (box->name == group)
            return rb::testing::WidgetOf(*box);
    }
    throw std::runtime_error("no box of group " + group);
}

} // namespace BenchGame
