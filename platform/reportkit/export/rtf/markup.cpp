/*
 * Collects an RTF body piece by piece while numbering the fonts and colours it meets. The tables
 * for these belong ahead of the body, so finish puts the document together only at the end, when
 * both lists are complete. Text is escaped to plain ASCII on the way, whereas raw pieces go in
 * unchecked.
 */
#include "platform/reportkit/export/rtf/markup.h"

#include "platform/automation/text.h"
#include "platform/forms/qt/conversions.h"

#include <cmath>

namespace qpx::reportkit::rtf {
namespace {

void appendHexadecimal(std::string& markup, std::uint8_t byte)
{
    constexpr char digits[] = "0123456789abcdef";
    markup += {digits[byte >> 4], digits[byte & 0xF]};
}

void appendEscaped(std::string& markup, std::string_view text)
{
    for (const QChar character : forms::toQString(text)) {
        const char16_t unit = character.unicode();
        if (unit == '\\' || unit == '{' || unit == '}') {
            markup += {'\\', static_cast<char>(unit)};
        } else if (unit == '\t' || unit == '\n') {
            markup += unit == '\t' ? "\\tab " : "\\line ";
        } else if (unit >= ' ' && unit <= '~') {
            markup += static_cast<char>(unit);
        } else if (unit >= 0xA0 && unit <= 0xFF) {
            // Here the ANSI code page and Unicode agree, and even the oldest reader knows this form.
            markup += "\\'";
            appendHexadecimal(markup, static_cast<std::uint8_t>(unit));
        } else if (unit > 0xFF) {
            markup += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + " ?";
        }
    }
}

} // namespace

Markup::Markup()
{
    // Takes number 0, which \deff0 makes the document's default font.
    fonts_.numberOf(CharacterStyle().font.name);
}

Markup& Markup::raw(std::string_view markup)
{
    body_ += markup;
    return *this;
}

Markup& Markup::word(std::string_view name, std::int64_t number)
{
    // No delimiter follows the number, so text or digits must not come right after it.
    return raw("\\").raw(name).raw(std::to_string(number));
}

Markup& Markup::color(std::string_view name, Color color)
{
    // The table's first entry stands for the reader's own colour.
    return word(name, 1 + static_cast<std::int64_t>(colors_.numberOf(color)));
}

Markup& Markup::text(std::string_view text)
{
    appendEscaped(body_, text);
    return *this;
}

Markup& Markup::hexadecimal(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t bytesPerLine = 64;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // The break before the first byte also keeps its digits apart from the number of the
        // control word in front.
        if (index % bytesPerLine == 0)
            body_ += '\n';
        appendHexadecimal(body_, bytes[index]);
    }
    return *this;
}

Markup& Markup::style(const CharacterStyle& style)
{
    const forms::Font& font = style.font;
    raw("\\plain").word("f", static_cast<std::int64_t>(fonts_.numberOf(font.name)));
    // Sizes go out in half points, so 10.5 becomes 21.
    word("fs", std::lround(font.size * 2)).color("cf", style.color);
    raw(font.bold ? "\\b" : "").raw(font.italic ? "\\i" : "").raw(font.underline ? "\\ul" : "");
    return raw(font.strikethrough ? "\\strike " : " ");
}

std::string Markup::finish() const
{
    std::string document = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl";
    for (int number = 0; const std::string& name : fonts_.entries()) {
        document += "{\\f" + std::to_string(number++) + "\\fnil\\fcharset0 ";
        // A semicolon would end the entry early.
        appendEscaped(document, text::replaceAll(name, ";", ""));
        if (const std::string standIn = forms::installedFamily(name); standIn != name)
            document += "{\\*\\falt " + standIn + "}";
        document += ";}";
    }
    document += "}\n{\\colortbl;";
    for (const Color color : colors_.entries()) {
        const auto [red, green, blue] = forms::toRgb(color);
        document +=
            "\\red" + std::to_string(red) + "\\green" + std::to_string(green) + "\\blue" + std::to_string(blue) + ";";
    }
    document.reserve(document.size() + body_.size() + 4);
    document.append("}\n").append(body_).append("}\n");
    return document;
}

} // namespace qpx::reportkit::rtf
