/*
 * Gives cell formats their numbers, writes them to an Excel stream, and translates number and date
 * pictures into Excel's codes. Formats collects the formats under the numbers it hands out. Its
 * write passes the list to a FormatWriter, which gathers the fonts, number formats and colours
 * they use and writes those records too. Numbers already handed out hold only if the records keep
 * the order of the list.
 */
#include "platform/reportkit/export/xls/formats.h"

#include "platform/automation/text.h"
#include "platform/reportkit/export/xls/records.h"

#include <cmath>

namespace qpx::reportkit::xls {
namespace {

// What the file format, and the programs that read it, have room for.
constexpr std::size_t maxCellFormats = 4000;
constexpr std::size_t maxFonts = 400;
constexpr std::size_t maxNumberFormats = 200;
constexpr std::size_t paletteSize = 56;
constexpr std::size_t maxNumberFormatLength = 255;
constexpr std::size_t maxFontNameLength = 31;

constexpr std::size_t firstPaletteColor = 8;
constexpr std::size_t firstOwnNumberFormat = 164;
/// Four fonts are built in, and no font has the number 4.
constexpr std::size_t builtInFonts = 4;
// After the four built-in fonts the count skips 4, so the fifth font record has the number 5.
constexpr std::size_t firstOwnFont = 5;
constexpr std::size_t windowText = 64;
constexpr std::size_t windowBackground = 65;

std::uint32_t codeOf(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return 2;
    case TextAlignment::Right: return 3;
    case TextAlignment::Justified: return 5;
    default: return 1;
    }
}

std::uint32_t codeOf(PenStyle style)
{
    switch (style) {
    case PenStyle::None: return 0;
    case PenStyle::Dashed: return 3;
    case PenStyle::Dotted: return 4;
    default: return 1;
    }
}

/// Writes the records that cell formats refer to by number.
class FormatWriter {
public:
    // Black and white take the palette's first two places, ahead of the colours that formats
    // bring.
    FormatWriter()
    {
        colors_.numberOf(Color::Black);
        colors_.numberOf(Color::White);
        numberFormats_.numberOf("General");
    }

    // Cell formats are built in a buffer first, because only this finds out which fonts and number
    // formats are needed, yet those records go ahead of them. The palette comes last, since the
    // fonts add colours as well.
    void write(std::string& stream, const std::vector<CellFormat>& formats)
    {
        std::string cellFormats;
        for (std::size_t style = 0; style < Formats::plain; ++style)
            writeStyleFormat(cellFormats);
        for (const CellFormat& format : formats)
            writeCellFormat(cellFormats, format);

        for (std::size_t font = 0; font < builtInFonts; ++font)
            writeFont(stream, {});
        for (const CharacterStyle& font : fonts_.entries())
            writeFont(stream, font);
        for (std::size_t number = firstOwnNumberFormat; const std::string& format : numberFormats_.entries())
            Record(stream, RecordType::NumberFormat).u16(number++).string(toUtf16(format));
        stream += cellFormats;

        constexpr int builtIn = 0x8000, normal = 0, noOutlineLevel = 0xFF;
        Record(stream, RecordType::Style).u16(builtIn).u8(normal).u8(noOutlineLevel);
        writePalette(stream);
    }

private:
    std::size_t colorNumber(Color color) { return firstPaletteColor + colors_.numberOf(color); }

    static void writeStyleFormat(std::string& stream)
    {
        constexpr int lockedStyleWithoutParent = 0xFFF5, atBottom = 0x20;
        Record record(stream, RecordType::CellFormat);
        record.u16(0).u16(0).u16(lockedStyleWithoutParent).u32(atBottom);
        record.u32(0).u32(0).u16(windowText | windowBackground << 7);
    }

    void writeCellFormat(std::string& stream, const CellFormat& format)
    {
        constexpr std::uint32_t locked = 0x01, quoted = 0x08, wraps = 0x08, allItsOwn = 0xFC, solidFill = 1 << 26;
        const Borders& borders = format.frame.borders;
        const std::size_t borderColor = colorNumber(borders.Color);
        // Two colour numbers of seven bits side by side, one for each of two edges: black is 8, so
        // its pair is 8 + 1024 = 1032.
        const std::size_t borderColorPair = borderColor | borderColor << 7;
        const std::optional<Color>& fill = format.frame.background;

        Record record(stream, RecordType::CellFormat);
        record.u16(firstOwnFont + fonts_.numberOf(format.characters));
        record.u16(format.numberFormat.empty() ? 0
                                               : firstOwnNumberFormat + numberFormats_.numberOf(format.numberFormat));
        record.u16(locked | (format.quoted ? quoted : 0));
        // The anchor goes out as its enumerator's value, so renumbering TextAnchor would change
        // the files.
        record.u8(codeOf(format.alignment) | (format.wraps ? wraps : 0) | static_cast<int>(format.anchor) << 4);
        record.u16(0).u8(allItsOwn);
        record.u32(codeOf(borders.LeftStyle) | codeOf(borders.RightStyle) << 4 | codeOf(borders.TopStyle) << 8 |
                   codeOf(borders.BottomStyle) << 12 | borderColorPair << 16);
        record.u32(borderColorPair | (fill ? solidFill : 0));
        record.u16((fill ? colorNumber(*fill) : windowText) | windowBackground << 7);
    }

    void writeFont(std::string& stream, const CharacterStyle& style)
    {
        constexpr int italic = 0x02, struckOut = 0x08, normal = 400, bold = 700, largest = 8180;
        const forms::Font& font = style.font;
        Record record(stream, RecordType::Font);
        // Twentieths of a point, held between 1 and 409 points: 10.5 becomes 210.
        record.u16(std::clamp<long>(std::lround(font.size * forms::twipsPerPoint), forms::twipsPerPoint, largest));
        record.u16((font.italic ? italic : 0) | (font.strikethrough ? struckOut : 0));
        record.u16(colorNumber(style.color)).u16(font.bold ? bold : normal).u16(0).u32(font.underline);
        record.shortString(toUtf16(text::left(font.name.empty() ? "Arial" : font.name, maxFontNameLength)));
    }

    void writePalette(std::string& stream) const
    {
        std::vector<Color> colors = colors_.entries();
        // The record holds 56 entries however few colours are in use, so white fills up the rest.
        colors.resize(paletteSize, Color::White);
        Record record(stream, RecordType::Palette);
        record.u16(paletteSize);
        for (const Color color : colors) {
            const auto [red, green, blue] = forms::toRgb(color);
            record.u8(red).u8(green).u8(blue).u8(0);
        }
    }

    Catalogue<CharacterStyle> fonts_{maxFonts};
    Catalogue<std::string> numberFormats_{maxNumberFormats};
    Catalogue<Color> colors_{paletteSize};
};

std::string pictureOfDate(Date date)
{
    // The whole part is the day and the fraction the time: 0.25 shows a time, 45000 a date, and
    // 45000.5 both.
    const double day = std::floor(date.serial);
    return day == 0 ? "h:mm:ss AM/PM" : day == date.serial ? "m/d/yyyy" : "m/d/yyyy h:mm:ss AM/PM";
}

} // namespace

// Goes through the picture piece by piece: codes that Excel shares are copied in lower case, a few
// literals pass unchanged, and other characters get a backslash so that they show as they are. For
// a number, 0.00 kg becomes 0.00 \k\g; for a date, hh:nn becomes hh:mm.
std::string numberFormatFor(const Variant& value, std::string_view picture)
{
    const Date* date = value.getIf<Date>();
    const std::string_view codes = date ? "dmyhs/:;" : "0#.,%;";
    const std::string_view literals = " $+-()";

    std::string format;
    for (std::string_view rest = picture; !rest.empty();) {
        std::string piece = text::left(rest, 1);
        std::size_t taken = piece.size();
        const char code = text::lower(piece).front();
        if (code == '"') {
            // Without a closing quote find gives npos, and the rest of the picture is taken as
            // quoted. The piece is then one longer than what is left, so taken is capped.
            const std::string_view quoted = rest.substr(1, rest.find('"', 1) - 1);
            piece += std::string(quoted) + '"';
            taken = std::min(piece.size(), rest.size());
        } else if (code == '\\') {
            // A backslash with nothing after it is dropped.
            taken = text::left(rest, 2).size();
            piece = taken > 1 ? rest.substr(0, taken) : "";
        } else if (date && text::equalsIgnoringCase(rest.substr(0, 5), "AM/PM")) {
            piece = "AM/PM";
            taken = piece.size();
        } else if (date && code == 'n') {
            piece = "m";
        } else if (codes.find(code) != std::string_view::npos) {
            piece = code;
        } else if (literals.find(code) == std::string_view::npos) {
            piece.insert(0, "\\");
        }
        format += piece;
        rest.remove_prefix(taken);
    }
    // An empty or overlong result falls back to a standard date format, or for a number to the
    // empty one, which writeCellFormat writes as 0.
    if (format.empty() || format.size() > maxNumberFormatLength)
        return date ? pictureOfDate(*date) : "";
    return format;
}

Formats::Formats() : formats_(maxCellFormats)
{
    // The default format comes first and so gets the number plain.
    formats_.numberOf({});
}

std::uint16_t Formats::numberOf(const CellFormat& format)
{
    return static_cast<std::uint16_t>(plain + formats_.numberOf(format));
}

void Formats::write(std::string& stream) const
{
    FormatWriter().write(stream, formats_.entries());
}

} // namespace qpx::reportkit::xls
