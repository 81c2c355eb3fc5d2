// The host callbacks that plug-ins reach through the resolver. None lets an
// exception out into a plug-in: a failure gives the callback's null result.
#include "plugin/HostFile.h"
#include "plugin/HostString.h"
#include "plugin/PluginLog.h"
#include "plugin/PluginObject.h"
#include "plugin/PluginRegistry.h"

#include "rb/PluginHost.h"

#include <platform/FileSpecs.h>

#include <cstring>
#include <exception>
#include <type_traits>

namespace rb {
namespace {

// Runs callback, and logs and swallows anything it throws. On a failure it returns a
// value-initialised result: nullptr for the pointer callbacks and 0 (false) for RbBoolean.
template <class Callback>
auto Shielded(const char* name, Callback callback) noexcept -> decltype(callback())
{
    try {
        return callback();
    } catch (const std::exception& error) {
        qCWarning(rbPlugin) << "callback" << name << "failed:" << error.what();
    } catch (...) {
        qCWarning(rbPlugin) << "callback" << name << "failed";
    }
    // Void callbacks have nothing to return, and if constexpr keeps return {} from being compiled
    // for them.
    if constexpr (!std::is_void_v<decltype(callback())>)
        return {};
}

void RegisterPluginVersion(std::int32_t version)
{
    Shielded("RegisterPluginVersion", [&] { PluginRegistry::Instance().RegisterVersion(version); });
}

void PluginRegisterClass(const RbClassDefinition* record)
{
    Shielded("PluginRegisterClass", [&] { PluginRegistry::Instance().RegisterClass(record); });
}

void PluginRegisterClassExtension(const RbClassDefinition* record)
{
    Shielded("PluginRegisterClassExtension", [&] { PluginRegistry::Instance().RegisterExtension(record); });
}

void PluginRegisterMethod(const RbMethodRecord* record)
{
    Shielded("PluginRegisterMethod", [&] { PluginRegistry::Instance().RegisterMethod(record); });
}

RbHostObject* PluginNewInstance(const char* className)
{
    return Shielded("PluginNewInstance", [&]() -> RbHostObject* {
        // A null class name counts as no class at all and is logged as "(null)".
        const auto described = className == nullptr ? nullptr : PluginRegistry::Instance().Class(className);
        if (!described) {
            qCWarning(rbPlugin) << "PluginNewInstance: no class named"
                                << QString::fromUtf8(className ? className : "(null)");
            return nullptr;
        }
        // Handed out through PassToPlugin, which retains the object before returning its record's
        // address.
        return static_cast<RbHostObject*>((new PluginObject(described))->PassToPlugin());
    });
}

RbHostString* REALBuildString(const void* bytes, std::uint32_t count)
{
    return Shielded("REALBuildString", [&]() -> RbHostString* {
        // Null bytes are allowed only with a zero count, which gives an empty string; null bytes
        // with a count give null. The new string carries RB_ENCODING_NONE until
        // REALSetStringEncoding sets an encoding.
        if (bytes == nullptr && count != 0)
            return nullptr;
        const std::string_view text(static_cast<const char*>(bytes), bytes == nullptr ? 0 : count);
        return static_cast<RbHostString*>((new HostString(text, RB_ENCODING_NONE))->PassToPlugin());
    });
}

void REALSetStringEncoding(RbHostString* string, std::uint32_t encoding)
{
    Shielded("REALSetStringEncoding", [&] {
        // Where Find gives no HostString, nothing is set.
        if (auto* found = HostRecord::Find<HostString>(string))
            found->SetEncoding(encoding);
    });
}

RbHostString* REALConvertString(RbHostString* string, std::uint32_t encoding)
{
    return Shielded("REALConvertString", [&]() -> RbHostString* {
        const auto* found = HostRecord::Find<HostString>(string);
        // A converted string is handed out through PassToPlugin. When nothing is found, or no
        // conversion results, the callback gives null.
        Ref<HostString> converted = found == nullptr ? nullptr : found->Converted(encoding);
        return converted ? static_cast<RbHostString*>(converted->PassToPlugin()) : nullptr;
    });
}

void REALUnlockString(RbHostString* string)
{
    Shielded("REALUnlockString", [&] {
        // Gives back a reference the plug-in held, the counterpart of the retain in PassToPlugin.
        if (auto* found = HostRecord::Find<HostString>(string))
            found->Release();
    });
}

RbHostObject* FolderItemFromFSSpec(const FSSpec* fileSpec)
{
    return Shielded("FolderItemFromFSSpec", [&]() -> RbHostObject* {
        // A null spec, or one that PathFromFSSpec cannot map, gives null.
        const auto path = fileSpec == nullptr ? std::nullopt : platform::PathFromFSSpec(*fileSpec);
        if (!path)
            return nullptr;
        return static_cast<RbHostObject*>((new HostFile(New<FolderItem>(*path)))->PassToPlugin());
    });
}

RbBoolean REALFSSpecFromFolderItem(FSSpec* fileSpec, RbHostObject* file)
{
    return Shielded("REALFSSpecFromFolderItem", [&]() -> RbBoolean {
        const auto* found = HostRecord::Find<HostFile>(file);
        // The && order checks both pointers before the conversion is tried; any null gives false
        // (0).
        return fileSpec != nullptr && found != nullptr &&
               platform::FSSpecFromPath(found->Item()->Path().string(), fileSpec);
    });
}

struct Callback {
    const char* name;
    void* function;
};

// Names are matched exactly, case included, by strcmp. The plug-in gets each function as a void*
// and must cast it back to the matching Rb...Fn type, which the static_asserts below pin down.
const Callback kCallbacks[] = {
    {"RegisterPluginVersion", reinterpret_cast<void*>(&RegisterPluginVersion)},
    {"PluginRegisterClass", reinterpret_cast<void*>(&PluginRegisterClass)},
    {"PluginRegisterClassExtension", reinterpret_cast<void*>(&PluginRegisterClassExtension)},
    {"PluginRegisterMethod", reinterpret_cast<void*>(&PluginRegisterMethod)},
    {"PluginNewInstance", reinterpret_cast<void*>(&PluginNewInstance)},
    {"REALBuildString", reinterpret_cast<void*>(&REALBuildString)},
    {"REALSetStringEncoding", reinterpret_cast<void*>(&REALSetStringEncoding)},
    {"REALConvertString", reinterpret_cast<void*>(&REALConvertString)},
    {"REALUnlockString", reinterpret_cast<void*>(&REALUnlockString)},
    {"FolderItemFromFSSpec", reinterpret_cast<void*>(&FolderItemFromFSSpec)},
    {"REALFSSpecFromFolderItem", reinterpret_cast<void*>(&REALFSSpecFromFolderItem)},
};

// The types the header gives the plug-ins, checked against the functions.
static_assert(std::is_same_v<decltype(&RegisterPluginVersion), RbRegisterPluginVersionFn>);
static_assert(std::is_same_v<decltype(&PluginRegisterClass), RbPluginRegisterClassFn>);
static_assert(std::is_same_v<decltype(&PluginRegisterClassExtension), RbPluginRegisterClassExtensionFn>);
static_assert(std::is_same_v<decltype(&PluginRegisterMethod), RbPluginRegisterMethodFn>);
static_assert(std::is_same_v<decltype(&PluginNewInstance), RbPluginNewInstanceFn>);
static_assert(std::is_same_v<decltype(&REALBuildString), RbREALBuildStringFn>);
static_assert(std::is_same_v<decltype(&REALSetStringEncoding), RbREALSetStringEncodingFn>);
static_assert(std::is_same_v<decltype(&REALConvertString), RbREALConvertStringFn>);
static_assert(std::is_same_v<decltype(&REALUnlockString), RbREALUnlockStringFn>);
static_assert(std::is_same_v<decltype(&FolderItemFromFSSpec), RbFolderItemFromFSSpecFn>);
static_assert(std::is_same_v<decltype(&REALFSSpecFromFolderItem), RbREALFSSpecFromFolderItemFn>);

} // namespace

// Searches the eleven names in turn. A null or unknown name gives null, so a plug-in can tell that
// a callback is absent.
void* ResolvePluginCallback(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const Callback& callback : kCallbacks)
        if (std::strcmp(callback.name, name) == 0)
            return callback.function;
    return nullptr;
}

} // namespace rb
