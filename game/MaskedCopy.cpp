/*
 * Draws the mask into the new picture's mask first, then the picture, so the copy's transparency
 * comes from that mask.
 */
#include "MaskedCopy.h"

#include "rb/Graphics.h"

rb::Ref<rb::Picture> MaskedCopy(const rb::Ref<rb::Picture>& picture, const rb::Ref<rb::Picture>& mask)
{
    auto copy = rb::New<rb::Picture>(picture->Width(), picture->Height(), 32);
    copy->Mask(true)->Graphics()->DrawPicture(mask, 0, 0);
    copy->Graphics()->DrawPicture(picture, 0, 0);
    return copy;
}
