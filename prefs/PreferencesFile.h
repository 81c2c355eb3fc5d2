#pragma once

#include "rb/BinaryStream.h"
#include "rb/FolderItem.h"

#include <cstdint>
#include <optional>

// The preferences file "NubrelloPrefs" in the user's preferences folder. From
// its start: the applause threshold (a Double), whether the preferences were
// ever saved (a Boolean) and whether the music is off (a Boolean), in the
// framework stream's encoding, ten bytes with no header. A longer file keeps
// the bytes after them.
class PreferencesFile {
public:
    struct Values {
        double ratio = 0.0;
        bool preferred = false;
        bool quiet = false;
    };

    static constexpr const char* kName = "NubrelloPrefs";
    static constexpr const char* kFileType = "NBstream"; // given to a new file
    static constexpr std::int64_t kLength = 10;

    // The file in the user's preferences folder, existing or not; nil when
    // there is no such folder.
    static rb::Ref<rb::FolderItem> Item();

    // The values from the stream's position; none when fewer than ten bytes
    // follow it.
    static std::optional<Values> Read(rb::BinaryStream& stream);

    // The editor's writer, in two steps, so that the editor can tell an open
    // that failed from a write that failed. First the file to write: an
    // existing one opened for reading and writing, its contents intact, or a
    // new one created with the file type; nil when neither can be done (the
    // file's LastErrorCode says why).
    static rb::Ref<rb::BinaryStream> OpenForWriting(const rb::FolderItem& file);
    // Then the values over the start of the file, which reach it in one write
    // as the stream closes: a save killed at any moment leaves the old ten
    // bytes or the new ones, and a first save at worst an empty file, which
    // reads as none. Returns the stream's LastErrorCode, 0 when all is written.
    static int WriteAndClose(rb::BinaryStream& stream, const Values& values);
};
