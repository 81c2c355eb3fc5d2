#include "window/LaidText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

// Pixels that ink leaves clear of another control.
constexpr qreal kClearance = 2.0;
// The sizes tried, in pixels apart, and the smallest as a share of the font's own.
constexpr double kSizeStep = 0.25;
constexpr double kSmallestShare = 0.5;

qreal AlignedLeft(Qt::Alignment alignment, qreal room, qreal width)
{
    if (alignment & Qt::AlignHCenter)
        return (room - width) / 2;
    if (alignment & Qt::AlignRight)
        return room - width;
    return 0;
}

// Qt draws glyphs of this many pixels and more as outlines, without the wider
// strokes that it gives a bold made from a regular face below that size.
constexpr int kLargestCachedGlyph = 64;
// How much wider a made bold's strokes are, as a share of the font's size,
// as Qt has them below kLargestCachedGlyph.
constexpr qreal kMadeBoldStroke = 1.0 / 24;

// Whether Qt would draw the font as outlines of a regular face where a bold is asked for.
bool BoldLostAsOutline(const QFont& font)
{
    const QFontInfo info(font);
    return font.bold() && info.pixelSize() >= kLargestCachedGlyph &&
           !QFontDatabase::bold(info.family(), info.styleName());
}

void DrawLine(QPainter& painter, const QFont& font, const QColor& colour, QPointF baseline, const QString& text)
{
    if (!BoldLostAsOutline(font)) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(baseline, text);
        return;
    }
    // Stroked around, as the smaller sizes are drawn, so that a score sign
    // looks as bold at full size as when it is scaled down.
    QPainterPath outline;
    outline.addText(baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, colour);
    painter.strokePath(outline, QPen(colour, QFontInfo(font).pixelSize() * kMadeBoldStroke, Qt::SolidLine, Qt::RoundCap,
                                     Qt::RoundJoin));
    painter.restore();
}

QStringView TrimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return QStringView(text).left(end);
}

// What the text's glyphs cover, from where its baseline begins: drawn and
// looked at, since the font's own boxes leave out what drawing adds (the
// wider strokes of a bold made from a regular face).
QRectF InkOf(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal margin = std::ceil(metrics.height());
    const QPointF baseline(margin, margin + std::ceil(metrics.ascent()));
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text)) + 2 * margin),
                 static_cast<int>(std::ceil(metrics.height()) + 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawLine(painter, font, Qt::black, baseline, text);
    painter.end();
    // Each row from its ends inward: only the outermost ink counts.
    const int width = image.width();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        while (left < width && qAlpha(row[left]) == 0)
            ++left;
        if (left == width)
            continue;
        int right = width - 1;
        while (qAlpha(row[right]) == 0)
            --right;
        ink |= QRect(left, y, right - left + 1, 1);
    }
    return ink.isEmpty() ? QRectF() : QRectF(ink).translated(-baseline);
}

} // namespace

LaidText LaidText::Fit(const QString& text, const QFont& font, const Frame& frame)
{
    LaidText own(font, text, frame);
    const QFontInfo info(font);
    if (own.Fits(frame) || info.pixelSize() <= 0)
        return own;
    // Sizes between whole pixels too: the room a text leaves for a control
    // within it (spaces before a number box) shrinks with the text.
    const double pointsPerPixel = info.pointSizeF() / info.pixelSize();
    QFont smaller = font;
    for (double size = info.pixelSize() - kSizeStep; size >= info.pixelSize() * kSmallestShare; size -= kSizeStep) {
        smaller.setPointSizeF(size * pointsPerPixel);
        LaidText laid(smaller, text, frame);
        if (laid.Fits(frame))
            return laid;
    }
    return own;
}

LaidText::LaidText(QFont font, const QString& text, const Frame& frame) : font_(std::move(font))
{
    const qreal leading = QFontMetricsF(font_).leading();
    QTextOption option;
    option.setWrapMode(frame.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    qreal top = 0;
    qreal bottom = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font_);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(frame.size.width());
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            // Spaces at a line's end take no room in its alignment.
            const qreal width = line.cursorToX(line.textStart() + static_cast<int>(TrimmedEnd(part).size()));
            QPointF baseline(AlignedLeft(frame.alignment, frame.size.width(), width), top + line.ascent());
            QRectF ink = InkOf(part, font_).translated(baseline);
            // A glyph that reaches out past its advance (an "f" leading a line) is brought in.
            const qreal in = std::max(0.0, -ink.left()) - std::max(0.0, ink.right() - frame.size.width());
            baseline.rx() += in;
            lines_.push_back({part, baseline, ink.translated(in, 0)});
            bottom = top + line.height();
            top = bottom + leading;
        }
        layout.endLayout();
    }
    if (bottom > frame.size.height())
        CentreOnInk(frame.size.height());
}

bool LaidText::Fits(const Frame& frame) const
{
    for (const LaidLine& line : lines_) {
        if (line.ink.isEmpty())
            continue;
        if (!QRectF(QPointF(), frame.size).contains(line.ink))
            return false;
        const QRectF reach = line.ink.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        for (const QRect& obstacle : frame.obstacles) {
            if (reach.intersects(obstacle))
                return false;
        }
    }
    return true;
}

void LaidText::Draw(QPainter& painter, const QColor& colour) const
{
    for (const LaidLine& line : lines_)
        DrawLine(painter, font_, colour, line.baseline, line.text);
}

void LaidText::CentreOnInk(int height)
{
    QRectF ink;
    for (const LaidLine& line : lines_) {
        if (!line.ink.isEmpty())
            ink |= line.ink;
    }
    if (ink.isEmpty())
        return;
    const qreal shift = std::round((height - ink.top() - ink.bottom()) / 2);
    for (LaidLine& line : lines_) {
        line.baseline.ry() += shift;
        line.ink.translate(0, shift);
    }
}

} // namespace rb
