#pragma once

#include "platform/reportkit/text/rich_text.h"

namespace qpx::reportkit {

/// Reads RTF if the text begins as RTF does, and plain text otherwise. `style` holds wherever the text names no other.
/// It never fails: damaged RTF gives what can be read, and a picture leaves the mark "[picture]". The text of
/// page headers stands once before the body, and that of footnotes, text boxes and page footers after it.
RichText readRichText(std::string_view text, const CharacterStyle& style);

} // namespace qpx::reportkit
