/*
 * Runs the program: RunNubrello initialises the runtime with the designed window size, delivers
 * Main as an event, then finalises and exits the runtime. Main hands Startup to framework
 * initialisation as a delegate and runs the event loop; Startup sets up the plug-in entrypoints,
 * the application with its menu bar and the main window, in that order. Finalise drops the shared
 * sounds, menu bar and Module1 state before RuntimeExit.
 */
#include "Startup.h"

#include "App.h"
#include "MenuBar1.h"
#include "Module1.h"
#include "PluginEntrypoints.h"
#include "SoundItems.h"
#include "Window1.h"

#include "rb/EventDelivery.h"
#include "rb/Runtime.h"

namespace {

void NewAppInstance()
{
    rb::Ref<App> app = rb::New<App>();
    app->MenuBar(MenuBar1::Instance());
    rb::RuntimeRegisterAppObject(app);
}

void MakeDefaultView()
{
    Window1::Instance();
}

int Main()
{
    auto startup = rb::RuntimeCreateDelegate(std::function<void()>(Startup), "(  )");
    rb::RunFrameworkInitialization(startup);
    startup = nullptr;
    return rb::RuntimeRun();
}

} // namespace

void Startup()
{
    InitPluginEntrypoints();
    NewAppInstance();
    MakeDefaultView();
}

void Finalise()
{
    ReleaseSounds();
    MenuBar1::Exit();
    Module1::d = nullptr;
    Module1::s = nullptr;
}

int RunNubrello(int& argc, char** argv)
{
    rb::RuntimeInit(argc, argv, {Window1::kDesignedWidth, Window1::kDesignedHeight});
    const int exitCode = rb::DeliverEvent("Main", Main);
    // Finalise runs after Main returns and before RuntimeExit, so the shared references are
    // dropped while the runtime still exists.
    Finalise();
    rb::RuntimeExit();
    return exitCode;
}
