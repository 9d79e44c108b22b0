#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/geometry.h"
#include "platform/printing/printer.h"

// Labels as seven lines in one of the printer's own fonts.

namespace qpx::labelmaker {

constexpr forms::Size textLabelSize{5040, 1440};

using TextLines = std::array<std::string, 7>;

struct TextLayout {
    const char* font;
    /// The lines for the current row, in which a Null column is empty text.
    TextLines (*lines)(const data::Recordset& rows);
    /// Part of a name or a number may well be another patient's.
    printing::Overlong overlong = printing::Overlong::Squeezed;
};

extern const TextLayout addressText;
extern const TextLayout nextOfKinText;
extern const TextLayout chartText;
extern const TextLayout labText;

/// Prints the current row on the current printer, whose scale must be inches.
void PrintTextLabel(const TextLayout& layout, const data::Recordset& rows);

} // namespace qpx::labelmaker
