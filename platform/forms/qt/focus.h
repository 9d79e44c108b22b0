#pragma once

class QWidget;

// Controls see the focus move within their window only. They learn nothing when another window, a message box or a
// pop-up list takes it for a while.

namespace qpx::forms {

/// Whether the focus of the widget's window lies on or inside the widget.
bool holdsFocus(const QWidget& widget);

bool isTabStop(const QWidget& widget);

/// Raises Validate if the user's move to `target` calls for it, and returns whether the focus may go there.
bool mayMoveFocusTo(const QWidget& target);

/// Moves the focus without validation.
void giveFocus(QWidget& widget);

/// Raises LostFocus and GotFocus if the focus of the widget's window has come to another control.
void announceFocus(const QWidget& widget);

} // namespace qpx::forms
