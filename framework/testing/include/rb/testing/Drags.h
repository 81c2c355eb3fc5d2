#pragma once

// For tests only: drags that the offscreen platform does not run.

#include <Qt>

#include <functional>

class QDrag;

namespace rb::testing {

// Runs each drag that DragItem::Drag sets up instead of QDrag::exec; an empty
// runner restores QDrag::exec.
using DragRunner = std::function<Qt::DropAction(QDrag& drag)>;
void SetDragRunner(DragRunner runner);

} // namespace rb::testing
