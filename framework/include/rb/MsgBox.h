#pragma once

#include "rb/FrameworkExport.h"

#include <string>

namespace rb {

// Shows an application-modal message box with the text (carriage returns as
// line breaks) and an OK button, and returns at once: safe inside any event.
// Asked for while the windows made so far have yet to appear, it appears
// after them, at the end of the event, above them.
RB_FRAMEWORK_EXPORT void MsgBox(const std::string& text);

} // namespace rb
