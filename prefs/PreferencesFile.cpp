/*
 * Locates, reads and writes the ten-byte preferences record through the framework's binary
 * streams: one double and two booleans, in that order, both when reading and when writing.
 */
#include "PreferencesFile.h"

#include "rb/SpecialFolder.h"

rb::Ref<rb::FolderItem> PreferencesFile::Item()
{
    const rb::Ref<rb::FolderItem> folder = rb::SpecialFolder::Preferences();
    // With no preferences folder, the nil reference itself is returned instead of being looked
    // into.
    return folder.IsNil() ? folder : folder->Child(kName);
}

std::optional<PreferencesFile::Values> PreferencesFile::Read(rb::BinaryStream& stream)
{
    // Length minus position is what remains to be read; ten bytes are needed, eight for the double
    // and one for each boolean.
    if (stream.Length() - stream.Position() < kLength)
        return std::nullopt;
    Values values;
    values.ratio = stream.ReadDouble();
    values.preferred = stream.ReadBoolean();
    values.quiet = stream.ReadBoolean();
    return values;
}

rb::Ref<rb::BinaryStream> PreferencesFile::OpenForWriting(const rb::FolderItem& file)
{
    return file.Exists() ? file.OpenAsBinaryFile(true) : file.CreateBinaryFile(kFileType);
}

int PreferencesFile::WriteAndClose(rb::BinaryStream& stream, const Values& values)
{
    // Rewinds first, so the values always land on the first ten bytes whatever position the stream
    // was opened at.
    stream.Position(0);
    stream.WriteDouble(values.ratio);
    stream.WriteBoolean(values.preferred);
    stream.WriteBoolean(values.quiet);
    stream.Close();
    return stream.LastErrorCode();
}
