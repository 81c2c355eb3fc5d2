/*
 * Paints the board's pictures with plain Qt, as the benchmark's floor. Each picture is loaded once
 * by Ready: from its own file, or from its "@2x" file when the device pixel ratio times the scale
 * exceeds 1. Ready converts it to premultiplied ARGB32, or to RGB32 when every alpha is 255.
 * Shadow composes the shadow through its inverted mask. paintEvent scales the painter once, so
 * every position is in design units whatever rendering was loaded.
 */
#include "FloorBoard.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {

bool Opaque(const QImage& image)
{
    // Each scan line of the alpha-only copy is checked, so an image with no rows counts as opaque.
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        if (!std::all_of(line, line + alpha.width(), [](uchar a) { return a == 255; }))
            return false;
    }
    return true;
}

// The picture's file, or its doubled rendering's where it is wanted.
std::filesystem::path FileFor(const std::filesystem::path& file, bool doubled)
{
    if (!doubled)
        return file;
    return file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
}

QImage Ready(const std::filesystem::path& file, bool doubled)
{
    QImage image(QString::fromStdString(FileFor(file, doubled).string()));
    if (image.isNull())
        throw std::runtime_error("the floor cannot read " + FileFor(file, doubled).string());
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (Opaque(image))
        image.convertTo(QImage::Format_RGB32);
    // A ratio of 2 halves the device-independent size, so a 200-pixel-wide doubled picture is 100
    // units wide, like its plain file.
    image.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return image;
}

// The shadow through its mask (black opaque, white clear).
QImage Shadow(const std::filesystem::path& resources, bool doubled)
{
    QImage shadow = Ready(resources / "shadow.png", doubled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Inverting the grayscale mask turns black into 255. Reinterpreting it as Alpha8 keeps those
    // bytes, because both formats hold 8 bits per pixel. DestinationIn then keeps the shadow only
    // where the mask was black.
    QImage alpha = Ready(resources / "shadowmask.png", doubled).convertToFormat(QImage::Format_Grayscale8);
    alpha.invertPixels();
    alpha.reinterpretAsFormat(QImage::Format_Alpha8);
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // Drawn over the shadow's device-independent size, so the mask covers it whether it was loaded
    // plain or doubled.
    painter.drawImage(QRectF(QPointF(0, 0), shadow.deviceIndependentSize()), alpha);
    return shadow;
}

// Sides in design units, whatever rendering the image is.
int Width(const QImage& image)
{
    return static_cast<int>(image.deviceIndependentSize().width());
}

int Height(const QImage& image)
{
    return static_cast<int>(image.deviceIndependentSize().height());
}

int CentredLeft(int boardWidth, const QImage& image)
{
    // A 200-unit image on a 1000-unit board starts at 500 minus 100, that is 400.
    return static_cast<int>(boardWidth / 2.0 - Width(image) / 2.0);
}

bool DoubledWanted(double scale)
{
    // With a device pixel ratio of 2 and a scale of 0.6 the product is 1.2, so the @2x files are
    // used; at ratio 1 and scale 1 the plain files are used.
    return qApp->devicePixelRatio() * scale > 1.0;
}

} // namespace

FloorBoard::FloorBoard(const std::filesystem::path& resources, const std::string& foodFile, double scale)
    : rows_(Ready(resources / "rows.png", DoubledWanted(scale))),
      scoresign_(Ready(resources / "scoresign.png", DoubledWanted(scale))),
      food_(Ready(resources / foodFile, DoubledWanted(scale))),
      basket_(Ready(resources / "basket.png", DoubledWanted(scale))), shadow_(Shadow(resources, DoubledWanted(scale))),
      scale_(scale)
{
    // The rows picture sets the board's size: its design size times the scale.
    setFixedSize((rows_.deviceIndependentSize() * scale).toSize());
}

// As the board paints: backdrop, score sign, food, basket, shadow.
void FloorBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.scale(scale_, scale_);
    // Smoothing only where an image pixel is not a device pixel, as the board.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, painter.deviceTransform().m11() != rows_.devicePixelRatio());
    const int boardWidth = Width(rows_);
    painter.drawImage(QPointF(0, 0), rows_);
    painter.drawImage(QPointF(CentredLeft(boardWidth, scoresign_), 55), scoresign_);
    const int basketLeft = CentredLeft(boardWidth, basket_);
    // The food is drawn before the basket, so the basket covers the food, and its bottom edge
    // rests at 710.
    if (served_)
        painter.drawImage(QPointF(CentredLeft(boardWidth, food_), 710 - Height(food_)), food_);
    painter.drawImage(QPointF(basketLeft, 525), basket_);
    // The shadow goes last, over the basket, and only while an item is served.
    if (served_)
        painter.drawImage(QPointF(basketLeft, 560), shadow_);
}
