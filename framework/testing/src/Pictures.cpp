/*
 * Forwards to the framework's picture and prefetch code; a prefetched PNG crosses over as its size
 * alone, and a null from Take stays null.
 */
#include "rb/testing/Pictures.h"

#include "graphics/PicturePrefetch.h"
#include "graphics/QtPicture.h"

namespace rb::testing {

const QImage& ToQImage(const Picture& picture)
{
    return rb::ToQImage(picture);
}

Ref<Picture> PictureFromImage(const QImage& image)
{
    return rb::PictureFromImage(image);
}

bool PixelsDecoded(const Picture& picture)
{
    // Decoded once the stored data no longer has its pending flag set.
    return !rb::PictureAccess::DataAsIs(picture).pending;
}

void PicturePrefetch::Start(const std::filesystem::path& folder)
{
    rb::PicturePrefetch::Start(folder);
}

std::shared_ptr<const PicturePrefetch::File> PicturePrefetch::Take(const std::filesystem::path& file)
{
    const auto png = rb::PicturePrefetch::Take(file);
    return png ? std::make_shared<const File>(png->Size()) : nullptr;
}

void PicturePrefetch::Stop()
{
    rb::PicturePrefetch::Stop();
}

} // namespace rb::testing
