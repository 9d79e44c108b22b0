#pragma once

#include "platform/reportkit/text/rich_text.h"

// Text is measured once, in twips and by the fonts' design metrics, so its lines break alike on every device.

namespace qpx::reportkit {

/// The height itself, or the overflow error beyond maxLength.
Twips checkedHeight(std::int64_t height);

/// The distance from one line of this font to the next.
Twips lineHeightOf(const forms::Font& font);

/// The least width in which this text stays on one line.
Twips lineWidthOf(std::string_view text, const forms::Font& font);

/// One line of a plain text, in bytes. It includes neither the line break nor the blanks at which it wrapped.
struct LineSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;

    bool operator==(const LineSpan&) const = default;
};

class Typeface;

/// A line of plain text that is too wide for its box is painted narrower, down to this share of its width.
constexpr double tightestSqueeze = 0.6;

/// Ends every text that is not shown whole, so that part of a name or a number never passes for another.
constexpr std::string_view ellipsis = "…";

/// Breaks at each "\n" and, given a width, between words. Only a word that cannot be squeezed into a line is broken.
std::vector<LineSpan> breakLines(std::string_view text, const Typeface& typeface, std::optional<Twips> width);

/// Without the blanks and line breaks at its end, such as a column's padding.
std::string_view withoutTrailingBlanks(std::string_view text);

/// As much of the line as leaves the ellipsis room, but at least one character, and the ellipsis.
std::string cutShort(std::string_view line, const Typeface& typeface, double width);

/// A stretch of a line, with no tab or line break in it.
struct PlacedRun {
    Twips left = 0;
    std::string text;
    CharacterStyle style;

    bool operator==(const PlacedRun&) const = default;
};

/// Lengths are from the top left corner of the text's box.
struct RichLine {
    Twips top = 0;
    Twips height = 0;
    /// From the line's top down to its baseline.
    Twips ascent = 0;
    std::vector<PlacedRun> runs;
    /// Where the line begins: a paragraph, and a byte of its text.
    std::uint32_t paragraph = 0;
    std::uint32_t begin = 0;

    Twips bottom() const { return top + height; }
    bool operator==(const RichLine&) const = default;
};

std::vector<RichLine> breakLines(const RichText& text, Twips width);

} // namespace qpx::reportkit
