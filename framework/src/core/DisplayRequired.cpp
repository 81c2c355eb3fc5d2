#include "core/DisplayRequired.h"

#include "rb/Application.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rb {
namespace {

// A message Qt gave while it looked for its display, kept to be given after.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

std::string Described(const char* variable)
{
    const char* value = std::getenv(variable);
    return std::string(variable) + (value ? " is \"" + std::string(value) + "\"" : " is not set");
}

// The platforms Qt tries, as it chooses them: the one asked for, else X11,
// after Wayland where a Wayland session is announced.
std::string TriedPlatforms()
{
    if (const char* asked = std::getenv("QT_QPA_PLATFORM"); asked && *asked)
        return asked;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland");
    return wayland ? "wayland;xcb" : "xcb";
}

// What the variables that chose and named the display hold.
std::string DisplayVariables()
{
    const std::string platforms = TriedPlatforms();
    std::string said;
    const auto add = [&](const char* variable) { said += (said.empty() ? "" : ", ") + Described(variable); };
    if (std::getenv("QT_QPA_PLATFORM"))
        add("QT_QPA_PLATFORM");
    if (platforms.find("wayland") != std::string::npos)
        add("WAYLAND_DISPLAY");
    if (platforms.find("xcb") != std::string::npos)
        add("DISPLAY");
    return said;
}

// Qt ends the program when no platform starts: say so in one line, and end
// as a program that cannot start does.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const Ref<FolderItem> executable = ExecutableFile();
        const std::string program = executable ? executable->Name() : "The program";
        std::fprintf(stderr, "%s needs a graphical desktop and found none (%s).\n", program.c_str(),
                     DisplayVariables().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.file ? context.file : "", context.line, context.function ? context.function : "",
                    context.category ? context.category : "", text});
}

} // namespace

std::unique_ptr<QApplication> NewQtApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
    return application;
}

} // namespace rb
