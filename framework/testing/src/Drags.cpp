/*
 * Passes the test's drag runner, moved, to the framework's SetDragRunner.
 */
#include "rb/testing/Drags.h"

#include "dnd/DragRunner.h"

namespace rb::testing {

void SetDragRunner(DragRunner runner)
{
    rb::SetDragRunner(std::move(runner));
}

} // namespace rb::testing
