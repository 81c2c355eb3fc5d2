/*
 * Defines the platformFonts logging category under the name platform.fonts.
 */
#include "FontsLog.h"

Q_LOGGING_CATEGORY(platformFonts, "platform.fonts")
