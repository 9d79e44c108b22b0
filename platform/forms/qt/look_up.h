#pragma once

#include "platform/forms/user_target.h"

#include <QPoint>

class QAction;
class QWidget;

// How the simulated user finds things by name, and reads them.

namespace qpx::forms {

struct Found {
    QWidget* widget = nullptr;
    /// For an entry of the menu or menu bar that `widget` is.
    QAction* entry = nullptr;
    /// For something that the control of `widget` paints.
    std::optional<PaintedPart> part;
};

/// The object-required error if no window has such a thing.
Found lookUp(const std::string& name);

Reading readingOf(const Found& found);

/// Where to press the mouse, in the widget's pixels.
QPoint gripOf(const Found& found);

} // namespace qpx::forms
