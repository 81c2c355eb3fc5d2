#pragma once

// For tests only: a static text as its widget draws it.

#include "rb/StaticText.h"

#include <QImage>
#include <QRect>
#include <QRectF>

#include <string>
#include <vector>

namespace rb::testing {

// One line of the label's text as it is drawn; its ink (what its glyphs
// cover) in the label's pixels.
struct DrawnLine {
    std::string text;
    QRectF ink;
};
std::vector<DrawnLine> DrawnLines(const StaticText& label);
// The words the label draws, in order, and the words of its text: the same
// when none is lost.
std::vector<std::string> DrawnWords(const StaticText& label);
std::vector<std::string> TextWords(const StaticText& label);
// The size of the font the text is drawn in: its own, or a smaller one that fits.
int DrawnPixelSize(const StaticText& label);
// What the label itself draws, without what lies behind it or within it, on
// a clear image of that many device pixels a unit.
QImage DrawnAlone(const StaticText& label, double devicePixelRatio);

// The image's device pixels that hold any ink; empty when none does.
QRect InkBounds(const QImage& image);
// The image's edges that its ink reaches ("top", "bottom", "left", "right"),
// where a text is cut; none for ink that lies wholly inside.
std::vector<std::string> InkAtEdges(const QImage& image);
// How many of the image's device pixels within the area (in its own pixels,
// before the device pixel ratio) hold ink.
int InkWithin(const QImage& image, const QRect& area);

} // namespace rb::testing
