#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace rb {

// An opaque backdrop laid under a canvas's whole image, kept in tiles only
// where something is drawn over it: the image shows the rest, so that the
// canvas puts the backdrop back without holding a second copy of it.
class BackdropTiles {
public:
    // Forgets every tile; the image of that size shows nothing but the backdrop.
    void Reset(QSize imageSize);

    // Keeps the image's pixels in the tiles that the rectangle (in the image's
    // pixels) touches and that are not kept yet: called before drawing there.
    void Save(const QImage& image, const QRect& pixels);

    // Puts the backdrop back into the image within the rectangle.
    void Restore(QImage& image, const QRect& pixels) const;

private:
    static constexpr int kSide = 64;

    // The tiles a rectangle touches, as tile columns and rows.
    QRect TilesOf(const QRect& pixels) const;
    QRect TileRect(int column, int row) const;

    QSize imageSize_;
    int columns_ = 0;
    std::vector<QImage> tiles_; // row by row; null where nothing was drawn
};

} // namespace rb
