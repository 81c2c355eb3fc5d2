/*
 * Turns fonts in a host folder item on or off for this process. Each function converts the item to
 * an FSSpec, returns -1 when that conversion fails, and otherwise returns the Font Manager's
 * status.
 */
#include "FontActivation.h"

#include "HostCallbacks.h"

#include <platform/FontManager.h>

namespace kwx {

namespace {

constexpr int32_t kNoFileSpec = -1;

} // namespace

int32_t FontActivateKWX(RbHostObject* file, RbBoolean onlyLocal)
{
    FSSpec fileSpec{};
    if (!FSSpecFromFolderItem(&fileSpec, file))
        return kNoFileSpec;
    // A nonzero onlyLocal chooses the local context; zero chooses the global one.
    const uint32_t context = onlyLocal != 0 ? kFMLocalActivationContext : kFMGlobalActivationContext;
    return FMActivateFonts(&fileSpec, nullptr, nullptr, context);
}

// Deactivation undoes this process's activation whatever its context was.
int32_t FontDeactivateKWX(RbHostObject* file, RbBoolean)
{
    FSSpec fileSpec{};
    if (!FSSpecFromFolderItem(&fileSpec, file))
        return kNoFileSpec;
    return FMDeactivateFonts(&fileSpec, nullptr, nullptr, kFMLocalActivationContext);
}

} // namespace kwx
