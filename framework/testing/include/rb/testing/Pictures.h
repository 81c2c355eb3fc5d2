#pragma once

// For tests only: pictures as Qt images, and the prefetch of the bundle's
// pictures at start-up.

#include "rb/Picture.h"

#include <QImage>
#include <QSize>

#include <filesystem>
#include <memory>

namespace rb::testing {

// The picture as it shows: its colour through its mask, or through its own
// alpha; premultiplied ARGB32, or RGB32 where it is opaque.
const QImage& ToQImage(const Picture& picture);
// A picture of the image; the image's alpha becomes the mask when one is asked for.
Ref<Picture> PictureFromImage(const QImage& image);
// Whether the picture's own pixels are decoded (a file's are at their first use).
bool PixelsDecoded(const Picture& picture);

// The framework's PicturePrefetch, which reads and checks the PNG files of a
// folder on worker threads; a file it hands over is seen here by its size.
class PicturePrefetch {
public:
    class File {
    public:
        explicit File(QSize size) : size_(size) {}
        QSize Size() const { return size_; }

    private:
        QSize size_;
    };

    static void Start(const std::filesystem::path& folder);
    // The file when it was prefetched, passed, and has not changed since,
    // handed over once; otherwise null.
    static std::shared_ptr<const File> Take(const std::filesystem::path& file);
    static void Stop();
};

} // namespace rb::testing
