#include "graphics/BackdropTiles.h"

#include <cstring>

namespace rb {

void BackdropTiles::Reset(QSize imageSize)
{
    imageSize_ = imageSize;
    columns_ = (imageSize.width() + kSide - 1) / kSide;
    const int rows = (imageSize.height() + kSide - 1) / kSide;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows, QImage());
}

QRect BackdropTiles::TilesOf(const QRect& pixels) const
{
    const QRect within = pixels & QRect(QPoint(0, 0), imageSize_);
    if (within.isEmpty())
        return {};
    return QRect(QPoint(within.left() / kSide, within.top() / kSide),
                 QPoint(within.right() / kSide, within.bottom() / kSide));
}

QRect BackdropTiles::TileRect(int column, int row) const
{
    return QRect(column * kSide, row * kSide, kSide, kSide) & QRect(QPoint(0, 0), imageSize_);
}

void BackdropTiles::Save(const QImage& image, const QRect& pixels)
{
    const QRect tiles = TilesOf(pixels);
    for (int row = tiles.top(); row <= tiles.bottom(); ++row)
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            QImage& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
            if (tile.isNull())
                tile = image.copy(TileRect(column, row));
        }
}

void BackdropTiles::Restore(QImage& image, const QRect& pixels) const
{
    const QRect tiles = TilesOf(pixels);
    const int bytesPerPixel = image.depth() / 8;
    for (int row = tiles.top(); row <= tiles.bottom(); ++row)
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            const QImage& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
            if (tile.isNull())
                continue; // never drawn over: the image still shows the backdrop there
            const QRect tileRect = TileRect(column, row);
            const QRect part = tileRect & pixels;
            const std::size_t bytes = static_cast<std::size_t>(part.width()) * bytesPerPixel;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(image.scanLine(y) + part.left() * bytesPerPixel,
                            tile.constScanLine(y - tileRect.top()) + (part.left() - tileRect.left()) * bytesPerPixel,
                            bytes);
        }
}

} // namespace rb
