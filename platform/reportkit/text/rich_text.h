#pragma once

#include "platform/forms/color.h"
#include "platform/forms/font.h"
#include "platform/forms/geometry.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace qpx::reportkit {

using forms::Color;
using forms::Point;
using forms::Rect;
using forms::Size;
using forms::Twips;

/// No length in a report is greater, some three thousand pages, so sums of a few never overflow.
constexpr Twips maxLength = 50'000'000;

enum class TextAlignment : std::int32_t { Left, Right, Center, Justified };

struct CharacterStyle {
    forms::Font font{"Arial", 10};
    Color color = Color::Black;

    bool operator==(const CharacterStyle&) const = default;
};

/// Text of one style. "\t" is a tab, and "\n" starts a new line within the paragraph.
struct TextRun {
    std::string text;
    CharacterStyle style;

    bool operator==(const TextRun&) const = default;
};

struct Paragraph {
    /// An empty paragraph keeps one empty run, whose font gives it its height.
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::Left;
    Twips leftIndent = 0;
    Twips rightIndent = 0;
    /// Added to the left indent for the first line.
    Twips firstIndent = 0;
    Twips spaceBefore = 0;
    Twips spaceAfter = 0;
    /// In rising order. Beyond the last there is one every half inch.
    std::vector<Twips> tabStops;
    bool startsPage = false;

    std::string text() const;
    /// Extends the last run if it has this style.
    void append(std::string_view text, const CharacterStyle& style);
    /// The same paragraph with only the bytes of its text from `begin` up to `end`.
    Paragraph slice(std::size_t begin, std::size_t end = std::string::npos) const;

    bool operator==(const Paragraph&) const = default;
};

/// The text with "\n" for each line break of any kind, and with no other control character than that and the tab.
std::string withPlainBreaks(std::string text);

/// Formatted text, such as the body of a letter.
struct RichText {
    std::vector<Paragraph> paragraphs;

    /// Each line becomes a paragraph.
    static RichText fromPlainText(std::string_view text, const CharacterStyle& style);

    /// Paragraphs are joined by CR LF.
    std::string plainText() const;

    /// Inserts text at a character position of plainText(), in the style found there, or else in `style`.
    void insert(std::size_t position, std::string_view text, const CharacterStyle& style);

    /// Gives the value of a merge field, or nothing to leave its placeholder as it is.
    using FieldValues = std::function<std::optional<std::string>(std::string_view name)>;

    /// The text with its "[!name]" placeholders filled. Values are plain text and are never searched themselves.
    RichText merged(const FieldValues& values) const;

    bool operator==(const RichText&) const = default;
};

} // namespace qpx::reportkit
