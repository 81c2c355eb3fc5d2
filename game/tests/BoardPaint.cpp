/*
 * Test helpers that paint the board offscreen into a 1000 by 800 picture and report, as a single
 * bounding PixelBox, where two pictures differ or where a picture is opaque.
 */
#include "BoardPaint.h"

#include "Window1.h"

#include "rb/Graphics.h"

#include <algorithm>

namespace {

const rb::Color kWhite{255, 255, 255};

// Boxes are half-open: one pixel at (3, 5) gives {3, 5, 4, 6}, and later pixels only widen it.
void Include(PixelBox& box, std::int32_t x, std::int32_t y)
{
    if (box.Empty()) {
        box = {x, y, x + 1, y + 1};
        return;
    }
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
}

} // namespace

rb::Ref<rb::Picture> PaintBoard()
{
    auto board = rb::New<rb::Picture>(1000, 800, 32);
    Window1::Instance()->Canvas1_Paint(board->Graphics());
    return board;
}

PixelBox ShadowDifferences()
{
    const auto window = Window1::Instance();
    const auto plain = PaintBoard();
    window->inbasket = true;
    const auto shaded = PaintBoard();
    // Reset to false, not to the earlier value, after the shaded painting.
    window->inbasket = false;
    return Differences(shaded, plain, {0, 0, plain->Width(), plain->Height()});
}

PixelBox Differences(const rb::Ref<rb::Picture>& a, const rb::Ref<rb::Picture>& b, const PixelBox& band)
{
    PixelBox found;
    const auto ga = a->Graphics();
    const auto gb = b->Graphics();
    for (std::int32_t y = band.top; y < band.bottom; ++y)
        for (std::int32_t x = band.left; x < band.right; ++x)
            if (!(ga->Pixel(x, y) == gb->Pixel(x, y)))
                Include(found, x, y);
    return found;
}

PixelBox OpaqueBox(const rb::Ref<rb::Picture>& picture)
{
    PixelBox found;
    const auto mask = picture->Mask(true)->Graphics();
    // White in the mask counts as transparent, and any other shade counts as opaque.
    for (std::int32_t y = 0; y < picture->Height(); ++y)
        for (std::int32_t x = 0; x < picture->Width(); ++x)
            if (!(mask->Pixel(x, y) == kWhite))
                Include(found, x, y);
    return found;
}
