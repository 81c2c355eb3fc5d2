/*
 * Routes each host call through a per-name cache slot. The entry point stores a resolver, and each
 * wrapper asks its slot for the function. The slot calls Resolve with its name until the host
 * returns a non-null function, then keeps that function. Wrappers with a result go through CallOr,
 * which returns the given fallback (null, or a zero boolean) while the slot is empty. The void
 * wrappers go through CallIfPresent and do nothing while the slot is empty. A wrapper called
 * before SetResolver acts as if the host lacked the function, and its slot stays empty so a later
 * call can still find it.
 */
#include "HostCallbacks.h"

#include <type_traits>

namespace kwx {

namespace {

// Stays null until SetResolver runs; Resolve checks it on every call.
RbResolver storedResolver = nullptr;

// One cache slot: empty until the resolver answers its name with a function.
template <typename Function>
class Callback {
public:
    explicit Callback(const char* name) : name_(name) {}

    Function function()
    {
        if (function_ == nullptr)
            function_ = reinterpret_cast<Function>(Resolve(name_));
        return function_;
    }

private:
    const char* name_;
    Function function_ = nullptr;
};

// Calls the slot's function, or gives whenMissing when the host has none.
template <typename Result, typename... Params, typename... Args>
Result CallOr(Callback<Result (*)(Params...)>& slot, std::type_identity_t<Result> whenMissing, Args... args)
{
    // Result is deduced only from the slot's function type. std::type_identity_t keeps whenMissing
    // out of deduction, so a literal nullptr or RbBoolean{0} simply converts to Result.
    const auto function = slot.function();
    return function == nullptr ? whenMissing : function(args...);
}

template <typename Function, typename... Args>
void CallIfPresent(Callback<Function>& slot, Args... args)
{
    if (const Function function = slot.function())
        function(args...);
}

// Each slot is a namespace-scope static holding a string-literal name and starting empty. Its
// template type fixes the signature that the resolver's pointer is cast to.
Callback<RbPluginRegisterClassFn> registerClass("PluginRegisterClass");
Callback<RbPluginRegisterClassExtensionFn> registerClassExtension("PluginRegisterClassExtension");
Callback<RbPluginRegisterMethodFn> registerMethod("PluginRegisterMethod");
Callback<RbPluginNewInstanceFn> newInstance("PluginNewInstance");
Callback<RbREALBuildStringFn> buildString("REALBuildString");
Callback<RbREALSetStringEncodingFn> setStringEncoding("REALSetStringEncoding");
Callback<RbREALConvertStringFn> convertString("REALConvertString");
Callback<RbREALUnlockStringFn> unlockString("REALUnlockString");
Callback<RbFolderItemFromFSSpecFn> folderItemFromFSSpec("FolderItemFromFSSpec");
Callback<RbREALFSSpecFromFolderItemFn> fsSpecFromFolderItem("REALFSSpecFromFolderItem");

} // namespace

void SetResolver(RbResolver resolver)
{
    storedResolver = resolver;
}

void* Resolve(const char* name)
{
    return storedResolver == nullptr ? nullptr : storedResolver(name);
}

void RegisterClass(const RbClassDefinition* record)
{
    CallIfPresent(registerClass, record);
}

void RegisterClassExtension(const RbClassDefinition* record)
{
    CallIfPresent(registerClassExtension, record);
}

void RegisterMethod(const RbMethodRecord* record)
{
    CallIfPresent(registerMethod, record);
}

RbHostObject* NewInstance(const char* className)
{
    return CallOr(newInstance, nullptr, className);
}

RbHostString* BuildString(const void* bytes, uint32_t count)
{
    return CallOr(buildString, nullptr, bytes, count);
}

void SetStringEncoding(RbHostString* string, uint32_t encoding)
{
    CallIfPresent(setStringEncoding, string, encoding);
}

RbHostString* ConvertString(RbHostString* string, uint32_t encoding)
{
    return CallOr(convertString, nullptr, string, encoding);
}

void UnlockString(RbHostString* string)
{
    CallIfPresent(unlockString, string);
}

RbHostObject* FolderItemFromFSSpec(const FSSpec* fileSpec)
{
    return CallOr(folderItemFromFSSpec, nullptr, fileSpec);
}

bool FSSpecFromFolderItem(FSSpec* fileSpec, RbHostObject* file)
{
    // The host's answer counts as success when it is a nonzero RbBoolean; an absent callback
    // yields RbBoolean{0}, so the result is false.
    return CallOr(fsSpecFromFolderItem, RbBoolean{0}, fileSpec, file) != 0;
}

} // namespace kwx
