#pragma once

#include "rb/Picture.h"

// A new 32-bit picture of the picture's size that shows the picture through a
// copy of the mask.
rb::Ref<rb::Picture> MaskedCopy(const rb::Ref<rb::Picture>& picture, const rb::Ref<rb::Picture>& mask);
