/*
 * Loads plug-ins from shared objects. Each .so file in a folder is taken in sorted path order: it
 * is opened, its REALPluginMain is found, the registry is told which file is registering, and the
 * entry point is called with the callback resolver. InitializePlugins does this once per process
 * for the bundle's Plugins folder, after installing the font activation bridge.
 */
#include "plugin/PluginLoader.h"

#include "plugin/FontActivationBridge.h"
#include "plugin/PluginLog.h"
#include "plugin/PluginRegistry.h"

#include "rb/Application.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace rb {
namespace {

std::vector<std::filesystem::path> SharedObjectsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that is missing or cannot be opened sets error and yields no files, rather than
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".so" && entry.is_regular_file(error))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void LoadPlugin(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    // Never closed: the plug-in's records and functions stay in use.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        qCWarning(rbPlugin).noquote() << QString::fromStdString("plugin '" + name + "': cannot be loaded (" +
                                                                dlerror() + "); skipped");
        return;
    }
    auto main = reinterpret_cast<RbPluginMainFn>(dlsym(handle, "REALPluginMain"));
    if (main == nullptr) {
        qCWarning(rbPlugin).noquote() << QString::fromStdString("plugin '" + name + "': no REALPluginMain; skipped");
        // The handle is closed only here, where nothing from the file has been used yet.
        dlclose(handle);
        return;
    }
    PluginRegistry::Instance().BeginPlugin(name);
    main(&ResolvePluginCallback);
}

std::filesystem::path BundlePluginsFolder()
{
    const Ref<FolderItem> executable = ExecutableFile();
    const Ref<FolderItem> bin = executable ? executable->Parent() : nullptr;
    const Ref<FolderItem> bundle = bin ? bin->Parent() : nullptr;
    // The bundle is two levels above the executable, so Bundle/bin/app gives Bundle/Plugins. Any
    // missing level gives an empty path.
    return bundle ? bundle->Path() / "Plugins" : std::filesystem::path();
}

} // namespace

void LoadPluginsFrom(const std::filesystem::path& folder)
{
    for (const auto& file : SharedObjectsIn(folder))
        LoadPlugin(file);
}

void InitializePlugins()
{
    static const bool initialized = [] {
        InstallFontActivationBridge();
        LoadPluginsFrom(BundlePluginsFolder());
        return true;
    }();
    (void)initialized;
}

} // namespace rb
