#pragma once

#include "platform/reportkit/export/catalogue.h"
#include "platform/reportkit/pages/item.h"

namespace qpx::reportkit::rtf {

/// The body of an RTF document that is being written, and the fonts and colours that it uses.
class Markup {
public:
    Markup();

    /// Control words and braces, as they stand.
    Markup& raw(std::string_view markup);
    /// A control word with its number: `word("li", 360)`.
    Markup& word(std::string_view name, std::int64_t number);
    Markup& color(std::string_view name, Color color);
    /// Text that is never read as markup. Tabs and line breaks stay.
    Markup& text(std::string_view text);
    Markup& hexadecimal(std::span<const std::uint8_t> bytes);

    /// Sets all the character properties.
    Markup& style(const CharacterStyle& style);

    /// The whole document.
    std::string finish() const;

private:
    std::string body_;
    Catalogue<std::string> fonts_;
    Catalogue<Color> colors_;
};

} // namespace qpx::reportkit::rtf
