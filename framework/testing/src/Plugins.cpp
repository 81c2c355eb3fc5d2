/*
 * Passes each testing call straight on to the framework's plug-in loader, PluginClass and
 * PluginObject, so tests reach class records and plug-in instances through these functions alone.
 */
#include "rb/testing/Plugins.h"

#include "plugin/PluginClass.h"
#include "plugin/PluginLoader.h"
#include "plugin/PluginObject.h"

namespace rb::testing {

void LoadPluginsFrom(const std::filesystem::path& folder)
{
    rb::LoadPluginsFrom(folder);
}

void InitializePlugins()
{
    rb::InitializePlugins();
}

std::shared_ptr<const PluginClass> ReadClassRecord(const RbClassDefinition* record, std::string& refusal)
{
    return PluginClass::FromRecord(record, refusal);
}

std::size_t InstanceDataSize(const PluginClass& pluginClass)
{
    return pluginClass.InstanceDataSize();
}

std::uintptr_t SharedMethod(const PluginClass& pluginClass, std::string_view declaration)
{
    return pluginClass.SharedMethod(declaration);
}

Ref<Object> NewPluginObject(std::shared_ptr<const PluginClass> pluginClass)
{
    // The class pointer is moved into the PluginObject's constructor.
    return New<PluginObject>(std::move(pluginClass));
}

} // namespace rb::testing
