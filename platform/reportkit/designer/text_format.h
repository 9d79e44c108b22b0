#pragma once

#include "platform/reportkit/model/controls.h"

namespace qpx::reportkit::designer {

/// What the format toolbar shows and changes.
struct TextFormat {
    forms::Font font;
    TextAlignment alignment = TextAlignment::Left;
};

/// Changes one thing about a format, so that text of mixed formats keeps the rest.
using FormatChange = std::function<void(TextFormat&)>;

/// Of rich text, that of its beginning. A control without text has none.
std::optional<TextFormat> formatOf(const Control& control);

/// Reaches all the control's text.
void changeFormat(Control& control, const FormatChange& change);

} // namespace qpx::reportkit::designer
