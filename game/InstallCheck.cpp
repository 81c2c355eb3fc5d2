#include "InstallCheck.h"

#include "PictureItems.h"
#include "SoundItems.h"

#include "rb/Application.h"
#include "rb/BinaryStream.h"
#include "rb/MsgBox.h"
#include "rb/Runtime.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// How many names the message gives before "and N more".
constexpr std::size_t kNamesTold = 10;

bool Readable(const rb::FolderItem& file)
{
    const rb::Ref<rb::BinaryStream> stream = file.OpenAsBinaryFile(false);
    return !stream.IsNil() && stream->Length() > 0;
}

// The files of the resources folder, as the picture and sound items name them.
std::vector<std::string> ResourceFiles()
{
#define NUBRELLO_PICTURE_FILE(name, file) file,
    std::vector<std::string> files = {NUBRELLO_PICTURE_ITEMS(NUBRELLO_PICTURE_FILE)};
#undef NUBRELLO_PICTURE_FILE
    for (const char* sound : SoundFiles())
        files.push_back(sound);
    return files;
}

std::string NamesOf(const std::vector<std::string>& files)
{
    std::string names;
    for (std::size_t i = 0; i < files.size() && i < kNamesTold; ++i)
        names += (i == 0 ? "" : ", ") + files[i];
    if (files.size() > kNamesTold)
        names += " and " + std::to_string(files.size() - kNamesTold) + " more";
    return names;
}

// The files that are missing, unreadable or empty.
std::vector<std::string> Unreadable(const rb::FolderItem& resources, const rb::FolderItem& font)
{
    std::vector<std::string> unreadable;
    for (const std::string& file : ResourceFiles())
        if (!Readable(*resources.Child(file)))
            unreadable.push_back(file);
    if (!Readable(font))
        unreadable.push_back(font.Name());
    return unreadable;
}

} // namespace

void InstallCheck::Tell(const rb::FolderItem& font)
{
    const rb::Ref<rb::FolderItem> resources = rb::GetApplicationBundleResources();
    const std::vector<std::string> unreadable = Unreadable(*resources, font);
    if (unreadable.empty())
        return;
    const std::string text = "Nubrello cannot read some of its files in the folder \"" + resources->Path().string() +
                             "\":\r\r" + NamesOf(unreadable) + "\r\rReinstalling the game mends this.";
    // Asked for once the windows of the start-up have opened, so that it
    // appears after them, above them.
    rb::RuntimeWhenOpen([text] { rb::MsgBox(text); });
}
