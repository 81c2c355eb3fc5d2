/*
 * Keeps the program's one registered Application object and an optional executable path in
 * function-local statics, created on first use. ExecutableFile prefers that path, else reads the
 * /proc/self/exe link, and gives nil when the link cannot be read. The bundle resources folder is
 * found from there.
 */
#include "rb/Application.h"

#include "core/ExecutableFileOverride.h"
#include "rb/MenuBar.h"
#include "rb/Runtime.h"

namespace rb {
namespace {

Ref<Application>& RegisteredApplication()
{
    static Ref<Application> application;
    return application;
}

std::filesystem::path& ExecutableFileOverridden()
{
    static std::filesystem::path path;
    return path;
}

} // namespace

Application::Application() = default;
Application::~Application() = default;

Ref<FolderItem> Application::ExecutableFile() const
{
    return rb::ExecutableFile();
}

Ref<rb::MenuBar> Application::MenuBar() const
{
    return menuBar_;
}

void Application::MenuBar(Ref<rb::MenuBar> bar)
{
    menuBar_ = std::move(bar);
}

void RuntimeRegisterAppObject(Ref<Application> application)
{
    RegisteredApplication() = std::move(application);
}

Ref<Application> GetAppObject()
{
    return RegisteredApplication();
}

Ref<FolderItem> ExecutableFile()
{
    // An empty override path means no override, so passing an empty path to OverrideExecutableFile
    // restores the /proc/self/exe lookup.
    if (!ExecutableFileOverridden().empty())
        return New<FolderItem>(ExecutableFileOverridden());
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? Ref<FolderItem>() : New<FolderItem>(path);
}

void OverrideExecutableFile(std::filesystem::path path)
{
    ExecutableFileOverridden() = std::move(path);
}

Ref<FolderItem> GetApplicationBundleResources()
{
    Ref<FolderItem> executable = ExecutableFile();
    // The bundle is two levels above the executable: /games/Foo/bin/foo gives /games/Foo, whose
    // child "Resources" is /games/Foo/Resources.
    Ref<FolderItem> bundle = executable->Parent()->Parent();
    return bundle->Child("Resources");
}

} // namespace rb
