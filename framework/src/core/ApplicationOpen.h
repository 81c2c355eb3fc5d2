#pragma once

#include "FrameworkInternal.h"

namespace rb {

// What RuntimeRun does before its event loop: the application's Open event,
// then the work that waited for it (the Open events of the windows made so
// far). The testing library takes this step on its own.
RB_FRAMEWORK_INTERNAL void OpenApplication();

} // namespace rb
