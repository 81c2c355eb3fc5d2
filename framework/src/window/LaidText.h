#pragma once

#include "FrameworkInternal.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace rb {

// One line of a label's text as it is drawn, in the label's pixels.
struct LaidLine {
    QString text;
    QPointF baseline; // where the line's baseline begins
    QRectF ink;       // what its glyphs cover; empty for blanks
};

// A label's text laid out in the label: lines from the top, broken at line
// breaks and, when it wraps, at the label's width, each aligned on its own
// and kept from reaching out of the label's sides. Where the lines' boxes are
// taller than the label, the text is centred on its ink instead, so that a
// large font's glyphs stay whole in a label that holds them but not the
// font's ascent and descent. Where the text still does not fit (ink out of
// the label, or less than two pixels from another control standing within
// the label, where it looks touching), it is laid at the largest smaller
// size, down to half, that fits; at the font's own size when none does.
class RB_FRAMEWORK_INTERNAL LaidText {
public:
    struct Frame {
        QSize size;
        bool wrap = false;
        Qt::Alignment alignment = Qt::AlignLeft; // its horizontal part
        std::vector<QRect> obstacles;            // in the label's pixels
        bool operator==(const Frame&) const = default;
    };

    static LaidText Fit(const QString& text, const QFont& font, const Frame& frame);

    const QFont& Font() const noexcept { return font_; }
    const std::vector<LaidLine>& Lines() const noexcept { return lines_; }
    void Draw(QPainter& painter, const QColor& colour) const;

private:
    LaidText(QFont font, const QString& text, const Frame& frame);
    bool Fits(const Frame& frame) const;
    void CentreOnInk(int height);

    QFont font_;
    std::vector<LaidLine> lines_;
};

} // namespace rb
