#pragma once

#include "platform/reportkit/text/rich_text.h"

namespace qpx::reportkit {

/// Reads RTF if the text begins as RTF does, and plain text otherwise. `style` holds wherever the text names no other.
/// It never fails: damaged RTF gives what can be read, and pictures and embedded objects are passed over.
RichText readRichText(std::string_view text, const CharacterStyle& style);

} // namespace qpx::reportkit
