/*
 * Turns the bytes, sign font places, SYMBOL fields and raised or lowered digits of RTF into plain
 * Unicode text. The functions share only constant tables and keep no state between calls, so the
 * caller tracks the current font, code page and level. Each falls back to something printable or
 * to an empty optional when it meets a value that its tables lack.
 */
#include "platform/reportkit/text/rtf_characters.h"

#include "platform/automation/text.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <map>

namespace qpx::reportkit::rtf {

namespace {

/// The signs of the Symbol font from the blank on, and from 0xA0 on.
constexpr std::u32string_view lowSymbols = U" !∀#∃%&∋()*+,-./0123456789:;<=>?"
                                           U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
                                           U"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}~";
// The index is the place less 0xA0, so 0xB3 is entry 19, "≥". The table ends at 0xDF, and signOf
// gives a bullet for places beyond it.
constexpr std::u32string_view highSymbols = U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…│─↵"
                                            U"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓";
constexpr char32_t firstHighSymbol = 0xA0;

/// Those that carry a meaning: boxes, ticks and arrows.
const std::map<char32_t, char32_t> wingdings{
    {' ', U' '},  {'o', U'☐'},  {'q', U'☐'},  {'x', U'☒'},  {0xA8, U'☐'}, {0xDF, U'←'}, {0xE0, U'→'},
    {0xE1, U'↑'}, {0xE2, U'↓'}, {0xFB, U'✗'}, {0xFC, U'✓'}, {0xFD, U'☒'}, {0xFE, U'☑'},
};

constexpr char32_t bullet = U'•';

} // namespace

std::optional<int> codePageOfCharset(int charset)
{
    // A charset that is not listed, such as 0, gives nothing, and the reader then keeps to the
    // document's code page.
    static const std::map<int, int> codePages{
        {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
        {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
    };
    const auto found = codePages.find(charset);
    return found == codePages.end() ? std::nullopt : std::optional(found->second);
}

std::string decode(std::string_view bytes, int codePage)
{
    if (codePage != ansiCodePage) {
        // The decoder lives for one call only, so both bytes of a two-byte character must come in
        // the same call.
        if (QStringDecoder decoder(("windows-" + std::to_string(codePage)).c_str()); decoder.isValid())
            return QString(decoder(QByteArrayView(bytes))).toStdString();
    }
    return text::fromAnsi(bytes);
}

std::optional<SignFont> signFontNamed(std::string_view name)
{
    if (text::equalsIgnoringCase(name, "Symbol"))
        return SignFont::Symbol;
    if (text::equalsIgnoringCase(name, "Wingdings"))
        return SignFont::Wingdings;
    return std::nullopt;
}

char32_t signOf(SignFont font, char32_t place)
{
    // Control characters and anything above 0xFF are no places in the font and pass unchanged.
    if (place < ' ' || place > 0xFF)
        return place;
    if (font == SignFont::Wingdings)
        return wingdings.contains(place) ? wingdings.at(place) : bullet;
    const auto signs = place < firstHighSymbol ? lowSymbols : highSymbols;
    // In Symbol, "m" is 109, less 32 is entry 77, "μ". Places 0x7F to 0x9F lie past the end of the
    // low table and become bullets.
    const auto index = place - (place < firstHighSymbol ? U' ' : firstHighSymbol);
    return index < signs.size() ? signs[index] : bullet;
}

std::optional<char32_t> symbolOfField(std::string_view code, std::optional<SignFont> surrounding)
{
    // Quotes become blanks and empty words go, so `SYMBOL 109 \f "Symbol"` leaves symbol, 109, \f
    // and symbol.
    auto words = text::split(text::replaceAll(text::lower(code), "\"", " "), " ");
    std::erase(words, "");
    if (words.size() < 2 || words[0] != "symbol")
        return std::nullopt;

    const std::string& number = words[1];
    const bool hexadecimal = number.starts_with("0x");
    std::uint16_t place = 0xFFFD; // What cannot be read shows as the replacement character.
    // from_chars does not accept a "0x" prefix, so it is skipped here. On failure or overflow it
    // leaves the preset value alone.
    std::from_chars(number.data() + (hexadecimal ? 2 : 0), number.data() + number.size(), place, hexadecimal ? 16 : 10);

    const auto fontSwitch = std::ranges::find(words, "\\f");
    // The difference is 0 without the switch and 1 when nothing follows it; in both cases the
    // surrounding font holds. A named font that is no sign font gives nothing, so the place is
    // read as ANSI even inside Symbol text.
    const auto font = words.end() - fontSwitch > 1 ? signFontNamed(fontSwitch[1]) : surrounding;
    if (place > 0xFF || std::ranges::find(words, "\\u") != words.end())
        return place;
    return font ? signOf(*font, place)
                : text::toCodePoints(text::fromAnsi(std::string(1, static_cast<char>(place)))).front();
}

std::string atLevel(std::string_view text, Level level)
{
    if (level == Level::Baseline)
        return std::string(text);
    constexpr std::u32string_view plain = U"0123456789+-";
    const std::u32string_view forms = level == Level::Raised ? U"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻" : U"₀₁₂₃₄₅₆₇₈₉₊₋";
    // Both lists are in the same order, so an index in one serves the other. Works on code points,
    // since the raised and lowered forms take several bytes in UTF-8.
    std::u32string characters = text::toCodePoints(text);
    for (char32_t& character : characters) {
        if (const auto index = plain.find(character); index != plain.npos)
            character = forms[index];
    }
    return text::fromCodePoints(characters);
}

} // namespace qpx::reportkit::rtf
