/*
 * Reads a static text through its LabelWidget: the lines and font of its laid-out text, and a
 * render of the widget alone on a transparent image. The ink helpers count any pixel with nonzero
 * alpha as ink, in device pixels. The word helpers split on whitespace, so the drawn lines and the
 * label's text compare word by word whatever the line breaks.
 */
#include "rb/testing/Labels.h"

#include "window/ControlWidget.h"
#include "window/LabelWidget.h"

#include <QFontInfo>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace rb::testing {
namespace {

// Throws std::logic_error when the label has no LabelWidget, so a test fails here instead of
// reading through a null pointer.
LabelWidget& WidgetOf(const StaticText& label)
{
    auto* widget = WidgetAs<LabelWidget>(label);
    if (widget == nullptr)
        throw std::logic_error("the label has no label widget");
    return *widget;
}

struct Ink {
    QRect bounds;
    int count = 0;
};

// Converts to non-premultiplied ARGB32 so qAlpha reads each pixel's own alpha; the rectangle must
// lie inside the image, which both callers ensure. A 2×2 image inked only at (1,0) gives bounds
// (1,0 1×1) and a count of 1.
Ink InkArea(const QImage& image, const QRect& pixels)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qAlpha(row[x]) != 0) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.count;
            }
        }
    }
    return ink;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

} // namespace

std::vector<DrawnLine> DrawnLines(const StaticText& label)
{
    std::vector<DrawnLine> lines;
    for (const LaidLine& line : WidgetOf(label).Laid().Lines())
        lines.push_back({line.text.toStdString(), line.ink});
    return lines;
}

std::vector<std::string> DrawnWords(const StaticText& label)
{
    std::string drawn;
    for (const DrawnLine& line : DrawnLines(label))
        drawn += line.text + " ";
    return Words(drawn);
}

std::vector<std::string> TextWords(const StaticText& label)
{
    return Words(label.Text());
}

int DrawnPixelSize(const StaticText& label)
{
    return QFontInfo(WidgetOf(label).Laid().Font()).pixelSize();
}

QImage DrawnAlone(const StaticText& label, double devicePixelRatio)
{
    QWidget& widget = *WidgetAs<QWidget>(label);
    // 100×20 units at a ratio of 1.5 give 150×30 device pixels.
    QImage image(static_cast<int>(std::lround(widget.width() * devicePixelRatio)),
                 static_cast<int>(std::lround(widget.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // An empty region renders the whole widget; empty flags leave out DrawWindowBackground and
    // DrawChildren.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRect InkBounds(const QImage& image)
{
    return InkArea(image, image.rect()).bounds;
}

std::vector<std::string> InkAtEdges(const QImage& image)
{
    const QRect ink = InkBounds(image);
    std::vector<std::string> edges;
    if (ink.isEmpty())
        return edges;
    if (ink.top() == 0)
        edges.push_back("top");
    if (ink.bottom() == image.height() - 1)
        edges.push_back("bottom");
    if (ink.left() == 0)
        edges.push_back("left");
    if (ink.right() == image.width() - 1)
        edges.push_back("right");
    return edges;
}

int InkWithin(const QImage& image, const QRect& area)
{
    const double ratio = image.devicePixelRatio();
    // Area (10,0 20×10) at a ratio of 1.5 becomes (15,0 30×15); the clip to the image keeps
    // InkArea's scan lines inside it.
    const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    return InkArea(image, pixels & image.rect()).count;
}

} // namespace rb::testing
