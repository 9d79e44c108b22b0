/*
 * Turns a control's look into style sheet text and back. One table pairs each property's name with
 * a function that reads it from the control and one that sets it. Style() writes all of them in
 * the table's order, while setStyle() applies those that the text names, in the text's order, so
 * that a later declaration wins over an earlier one. Properties that the text leaves out keep
 * their values.
 */
#include "platform/reportkit/model/controls.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <charconv>

// A control's Style: its look, written as a style sheet writes it.

namespace qpx::reportkit {

namespace {

using Styled = PlainTextControl;

// A name's place in these lists is the number of its enumeration value, so the order must follow
// the enumerations.
constexpr std::string_view alignmentNames[] = {"left", "right", "center"};
constexpr std::string_view anchorNames[] = {"top", "middle", "bottom"};

// An unknown name leaves the target unchanged.
template <typename Enum>
void choose(Enum& target, std::span<const std::string_view> names, std::string_view name)
{
    if (const auto found = std::ranges::find(names, name); found != names.end())
        target = static_cast<Enum>(found - names.begin());
}

/// The number that the text begins with, or 0.
double leadingNumber(std::string_view text)
{
    double number = 0;
    // Stops at the first character that does not belong to the number, so "12pt" gives 12. Text
    // such as "bold" leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return number;
}

/// "rgb(189, 173, 153)" or "#bdad99".
std::optional<Color> parseColor(std::string_view value)
{
    if (value.size() == 7 && value.starts_with('#')) {
        std::uint32_t number = 0;
        // All six digits must be read, or the colour is refused. For "#bdad99" the shifts bring bd
        // (189), ad (173) and 99 (153) down to the lowest byte, with the higher channels still
        // above them, so this relies on rgb keeping eight bits of each argument.
        if (std::from_chars(value.data() + 1, value.data() + 7, number, 16).ptr == value.data() + 7)
            return forms::rgb(number >> 16, number >> 8, number);
    } else if (value.starts_with("rgb(")) {
        // The last part still has its bracket, as in "153)", which leadingNumber ignores.
        const auto parts = text::split(value.substr(4), ",");
        const auto channel = [&](int index) {
            const double number = leadingNumber(text::trim(parts[index]));
            // Limits the number before the cast, which could not hold it otherwise: 300 becomes
            // 255, and -5 becomes 0.
            return static_cast<std::uint8_t>(number > 0 ? std::min(number, 255.0) : 0);
        };
        if (parts.size() == 3)
            return forms::rgb(channel(0), channel(1), channel(2));
    }
    return std::nullopt;
}

std::string colorText(Color color)
{
    const auto [red, green, blue] = forms::toRgb(color);
    return "rgb(" + text::join({std::to_string(red), std::to_string(green), std::to_string(blue)}, ", ") + ")";
}

struct Declaration {
    std::string_view name;
    std::string (*get)(const Styled&);
    /// Only a font's name keeps its letter case.
    void (*set)(Styled&, const std::string& value);
};

// The names are in lower case because setStyle() lowers a name before it looks it up here.
constexpr Declaration declarations[] = {
    {"font-family", [](const Styled& control) { return control.Font.name; },
     [](Styled& control, const std::string& value) {
         // Takes the first family of a list, without its quotes: "'Arial', sans-serif" gives
         // Arial.
         std::string family = value.substr(0, value.find(','));
         std::erase_if(family, [](char character) { return character == '"' || character == '\''; });
         control.Font.name = text::trim(family);
     }},
    {"font-size", [](const Styled& control) { return toString(control.Font.size) + "pt"; },
     [](Styled& control, const std::string& value) {
         constexpr double pointsPerPixel = double(forms::twipsPerPixel) / forms::twipsPerPoint;
         // Only "px" is converted, and a number without a unit counts as points. Zero, a negative
         // size or text without a number keeps the old size.
         if (const double size = leadingNumber(value); size > 0)
             control.Font.size = forms::checkedFontSize(value.ends_with("px") ? size * pointsPerPixel : size);
     }},
    {"font-weight", [](const Styled& control) -> std::string { return control.Font.bold ? "bold" : "normal"; },
     [](Styled& control, const std::string& value) {
         // Accepts "bold", "bolder" and weights from 600 up, so 700 is bold. Anything else, such
         // as 500 or "normal", turns bold off.
         control.Font.bold = value.starts_with("bold") || leadingNumber(value) >= 600;
     }},
    {"font-style", [](const Styled& control) -> std::string { return control.Font.italic ? "italic" : "normal"; },
     [](Styled& control, const std::string& value) { control.Font.italic = value == "italic"; }},
    {"text-decoration",
     [](const Styled& control) {
         const auto& font = control.Font;
         // The trim removes the space before "line-through" when there is no underline.
         return font.underline || font.strikethrough ? text::trim(std::string(font.underline ? "underline" : "") +
                                                                  (font.strikethrough ? " line-through" : ""))
                                                     : "none";
     },
     [](Styled& control, const std::string& value) {
         // Both flags are set each time, so "none" clears them.
         control.Font.underline = text::contains(value, "underline");
         control.Font.strikethrough = text::contains(value, "line-through");
     }},
    {"color", [](const Styled& control) { return colorText(control.ForeColor); },
     [](Styled& control, const std::string& value) {
         control.ForeColor = parseColor(value).value_or(control.ForeColor);
     }},
    {"background-color",
     [](const Styled& control) {
         return control.BackStyle == Backing::Opaque ? colorText(control.BackColor) : "transparent";
     },
     [](Styled& control, const std::string& value) {
         // A colour also makes the background opaque. "transparent" keeps the old BackColor, and
         // any other text changes nothing.
         if (const auto color = parseColor(value)) {
             control.BackColor = *color;
             control.BackStyle = Backing::Opaque;
         } else if (value == "transparent") {
             control.BackStyle = Backing::Transparent;
         }
     }},
    {"text-align",
     [](const Styled& control) {
         // The remainder keeps the index inside the list: an alignment numbered 3 has no name
         // there and is written as "left".
         return std::string(alignmentNames[int(control.Alignment) % std::size(alignmentNames)]);
     },
     [](Styled& control, const std::string& value) { choose(control.Alignment, alignmentNames, value); }},
    {"vertical-align", [](const Styled& control) { return std::string(anchorNames[int(control.VerticalAlignment)]); },
     [](Styled& control, const std::string& value) { choose(control.VerticalAlignment, anchorNames, value); }},
};

} // namespace

std::string PlainTextControl::Style() const
{
    std::string style;
    for (const Declaration& declaration : declarations)
        style += std::string(declaration.name) + ':' + declaration.get(*this) + ';';
    return style;
}

void PlainTextControl::setStyle(std::string_view style)
{
    for (const std::string& piece : text::split(style, ";")) {
        const auto colon = piece.find(':');
        const std::string name = text::lower(text::trim(piece.substr(0, colon)));
        const auto declaration = std::ranges::find(declarations, name, &Declaration::name);
        // Must come before the value is cut out: without a colon, colon + 1 would wrap to 0 and
        // take the whole piece as the value. Empty pieces, such as the one after the last
        // semicolon, end here too.
        if (colon == piece.npos || declaration == std::end(declarations))
            continue;
        const std::string value = text::trim(piece.substr(colon + 1));
        // The setters compare with lower-case words, so "12PX" and "Bold" work only because the
        // value is lowered here.
        declaration->set(*this, name == "font-family" ? value : text::lower(value));
    }
}

} // namespace qpx::reportkit
