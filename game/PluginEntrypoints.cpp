/*
 * Looks up one plug-in method by its signature string at start-up and forwards FontActivateKWX
 * calls to it through a table that only this file sees. InitPluginEntrypoints must run before the
 * first call; until it does, or when the lookup gives a null entry, each call returns -1 and the
 * first such call also reports it on stderr.
 */
#include "PluginEntrypoints.h"

#include "rb/PluginHost.h"

#include <cstdio>

namespace {

constexpr const char* kFontActivateKey = "folderitem.FontActivateKWX(OnlyLocal as boolean) as integer";

rb::PluginEntrypointTable& Entrypoints()
{
    static rb::PluginEntrypointTable table;
    return table;
}

} // namespace

void InitPluginEntrypoints()
{
    Entrypoints() = rb::RuntimeAllocatePluginEntrypointsTable(1);
    Entrypoints()[0] = rb::RuntimeLookupPluginEntrypoint(kFontActivateKey);
}

std::int32_t FontActivateKWX(const rb::Ref<rb::FolderItem>& item, bool OnlyLocal)
{
    static bool told = false;
    void* entry = Entrypoints().empty() ? nullptr : Entrypoints()[0];
    if (entry == nullptr) {
        if (!told)
            std::fprintf(stderr, "Nubrello: the font plug-in is not loaded; the font is not activated\n");
        told = true;
        return -1;
    }
    const rb::Ref<rb::FolderItem> held = item; // the plug-in borrows the item for the call
    return rb::CallFolderItemMethod(entry, held, OnlyLocal);
}
