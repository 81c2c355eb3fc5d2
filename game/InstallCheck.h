#pragma once

#include "rb/FolderItem.h"

// Whether the files the game opens by name are there: its pictures and sounds
// in the bundle's resources folder and its font. A broken install is told to
// the player once, at the start; the game then goes on as it would, with nil
// pictures and sounds. Only whether each file opens and is not empty is
// looked at, never its contents, so that the start stays quick.
class InstallCheck {
public:
    // Looks at the files now and, once the start-up's windows are shown,
    // shows one message box when any of them is missing, unreadable or
    // empty: it names the resources folder and the first ten such files (the
    // pictures, then the sounds, then the font) and says that reinstalling
    // the game mends it.
    static void Tell(const rb::FolderItem& font);
};
