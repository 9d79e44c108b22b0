#pragma once

#include <functional>

class QEvent;
class QWidget;

// Input passes through here on its way to a widget, and becomes the key, focus and validation events of controls.

namespace qpx::forms {

using Delivery = std::function<bool(QEvent&)>;

bool isRouted(const QEvent& event);

/// Hands `deliver` the event, a changed one or none, as the control's handlers decide.
bool route(QWidget& receiver, QEvent& event, const Delivery& deliver);

} // namespace qpx::forms
