#pragma once

// For tests only: plug-ins loaded from a folder of the test's, and class
// definition records read as the host reads them when a plug-in registers one.

#include "rb/Object.h"
#include "rb/PluginABI.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rb {
class PluginClass;
} // namespace rb

namespace rb::testing {

// Loads each shared object of the folder, in name order, and calls its entry
// point with the host's resolver; what cannot be loaded, or has no entry
// point, is skipped with one line on standard error.
void LoadPluginsFrom(const std::filesystem::path& folder);
// What the framework's initialisation does, once per process: listens for
// font activations, then loads the bundle's "Plugins" folder.
void InitializePlugins();

// The class that a class definition or extension record describes, without
// registering it; null, with the reason in refusal, when the host refuses it.
std::shared_ptr<const PluginClass> ReadClassRecord(const RbClassDefinition* record, std::string& refusal);
std::size_t InstanceDataSize(const PluginClass& pluginClass);
// The function of the class's shared method of that declaration; 0 when none.
std::uintptr_t SharedMethod(const PluginClass& pluginClass, std::string_view declaration);
// A new instance of the class, its instance data zeroed and its constructor run.
Ref<Object> NewPluginObject(std::shared_ptr<const PluginClass> pluginClass);

} // namespace rb::testing
