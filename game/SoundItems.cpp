/*
 * Owns the five sounds as file-scope SoundItems and exposes one accessor per sound plus two walks
 * over kAllItems: SoundFiles for the install check's file list and ReleaseSounds for shutdown.
 * Because both walk the same array, the reported file order matches the release order, not the
 * order of declaration.
 */
#include "SoundItems.h"

#include "SoundItem.h"

namespace {

SoundItem bell2Item("Bell2.wav");
SoundItem buzzItem("buzz.wav");
SoundItem morningRainItem("MorningRain.mp3");
SoundItem childrenItem("children.wav");
SoundItem popItem("pop.wav");

// In the order of their release.
SoundItem* const kAllItems[] = {&bell2Item, &buzzItem, &childrenItem, &popItem, &morningRainItem};

} // namespace

rb::Ref<rb::Sound> Bell2()
{
    return bell2Item.Get();
}
rb::Ref<rb::Sound> buzz()
{
    return buzzItem.Get();
}
rb::Ref<rb::Sound> MorningRain()
{
    return morningRainItem.Get();
}
rb::Ref<rb::Sound> children()
{
    return childrenItem.Get();
}
rb::Ref<rb::Sound> pop()
{
    return popItem.Get();
}

std::vector<const char*> SoundFiles()
{
    std::vector<const char*> files;
    for (const SoundItem* item : kAllItems)
        files.push_back(item->FileName());
    return files;
}

void ReleaseSounds()
{
    for (SoundItem* item : kAllItems)
        item->Release();
}
