#pragma once

#include "platform/grid/navigation.h"

#include <QPoint>

#include <memory>

namespace qpx::grid {

class View;

/// The state of the mouse, with the buttons and modifier keys as events report them.
struct Mouse {
    QPoint global;
    std::int16_t button = 0;
    std::int16_t shift = 0;
};

/// What happens between the press of a mouse button and its release. The view calls it under the grid's guard.
class Gesture {
public:
    virtual ~Gesture() = default;

    /// A drag takes the place of the grid's ordinary mouse events.
    virtual bool isDrag() const { return false; }
    /// Returns false if the gesture has come to its end.
    virtual bool move(const Mouse& mouse) = 0;
    virtual void release(const Mouse&) {}
    virtual void cancel() {}
};

/// Extends the selection to the pointer, and scrolls while the pointer is outside.
std::shared_ptr<Gesture> sweepSelection(View& view, Sweep sweep);

/// Which way the heading edge under the pointer moves, if there is one that the user may move.
std::optional<Qt::Orientation> resizableEdgeAtPointer(const View& view);
/// Moves that edge. Null if there is none.
std::shared_ptr<Gesture> resizeAtPointer(View& view);

} // namespace qpx::grid
