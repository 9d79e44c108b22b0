#pragma once

#include "platform/reportkit/model/controls.h"

namespace qpx::reportkit {

/// The control as it looks without data, at its own bounds within its section, ready for paintItems. A field shows its
/// text, or else its data field. A data control has no look.
std::optional<Item> previewOf(const Control& control);

} // namespace qpx::reportkit
