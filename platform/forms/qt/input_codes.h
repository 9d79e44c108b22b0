#pragma once

#include "platform/forms/pointer.h"

#include <Qt>

namespace qpx::forms {

/// The `Shift` and `Button` arguments of events.
std::int16_t shiftCode(Qt::KeyboardModifiers modifiers);
std::int16_t buttonCode(Qt::MouseButtons buttons);

/// The `KeyCode` argument for one of Qt's keys, or 0 if it has none.
std::int16_t keyCode(int key, Qt::KeyboardModifiers modifiers);
/// The other way round, for the keys that type no visible character.
int qtKey(std::int16_t keyCode);

/// An unknown code is the invalid-property-value error.
Qt::CursorShape toCursorShape(Pointer pointer);

} // namespace qpx::forms
