#include "platform/reportkit/text/line_breaking.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"
#include "platform/reportkit/text/qt/typeface.h"

#include <algorithm>
#include <cmath>

namespace qpx::reportkit {

namespace {

constexpr Twips defaultTabWidth = forms::twipsPerInch / 2;
/// As a share of the line.
constexpr double deepestIndent = 0.8;
/// Bounds what is measured at once, so that a text without blanks still breaks in linear time.
constexpr std::size_t longestWord = 512;

bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

std::size_t nextCharacter(std::string_view text, std::size_t position)
{
    do
        ++position;
    while (position < text.size() && (text[position] & 0xC0) == 0x80);
    return position;
}

/// A hyphen between letters ends a word. One in a number, a date or a code does not.
std::size_t endOfWord(std::string_view text, std::size_t begin)
{
    std::size_t end = begin;
    while (end < text.size() && !isBlank(text[end]) && text[end] != '\n' && end - begin < longestWord) {
        if (end >= begin + 2 && text[end - 1] == '-' && text::isLetter(text[end - 2]) && text::isLetter(text[end]))
            break;
        end = nextCharacter(text, end);
    }
    return end;
}

struct LineEnd {
    /// Past any blanks that gave way to the first word.
    std::size_t begin;
    std::size_t end;
    /// Where the next line begins; beyond the text's end after the last line.
    std::size_t next;
    bool wrapped;
};

/// Fills one line. `advance(x, begin, end)` gives the place at which these bytes end when they begin at x.
/// A word that has the line to itself stays whole up to `wordLimit`. Blanks that would push the first word onto a
/// line of its own give way, as those at a wrap do, so that a padded number is neither put below an empty line nor
/// out of sight.
LineEnd fillLine(std::string_view text, std::size_t begin, double x, double limit, double wordLimit,
                 const auto& advance)
{
    for (std::size_t end = begin;;) {
        const std::size_t word = std::min(text.find_first_not_of(" \t", end), text.size());
        const std::size_t wordEnd = endOfWord(text, word);
        if (word == wordEnd)
            return {begin, end, word + 1, false};

        if (const double reached = advance(x, end, wordEnd); reached <= (word == begin ? wordLimit : limit)) {
            x = reached;
            end = wordEnd;
            continue;
        }
        if (end > begin)
            return {begin, end, word, true};
        if (word > begin) {
            begin = end = word;
            continue;
        }

        // Every line takes at least one character, however narrow it is.
        for (std::size_t next; end < wordEnd; end = next) {
            next = nextCharacter(text, end);
            if (x = advance(x, end, next); x > limit && end > begin)
                return {begin, end, end, true};
        }
    }
}

Twips rounded(double length)
{
    return static_cast<Twips>(std::lround(std::clamp<double>(length, -maxLength, maxLength)));
}

class ParagraphBreaker {
public:
    ParagraphBreaker(const Paragraph& paragraph, Twips width)
        : paragraph_(paragraph),
          text_(paragraph.text()),
          limit_(width - std::clamp(paragraph.rightIndent, 0, std::max(0, width / 2)))
    {
        std::size_t end = 0;
        for (const TextRun& run : paragraph.runs)
            runs_.push_back({end += run.text.size(), &run.style, &Typeface::of(run.style.font)});
    }

    /// Calls `take` with each line, whose top is still to be decided.
    void forEachLine(const auto& take) const
    {
        const auto advance = [&](double x, std::size_t begin, std::size_t end) {
            return walk(x, begin, end, "\t", [](auto&&...) {});
        };
        for (std::size_t begin = 0; begin <= text_.size();) {
            // Indents that were made for wider paper must not push the text out of its box.
            const double indent = paragraph_.leftIndent + (begin == 0 ? paragraph_.firstIndent : 0);
            const double left = std::max(0.0, std::min(indent, limit_ * deepestIndent));
            const LineEnd line = fillLine(text_, begin, left, limit_, limit_, advance);
            take(lineOf(line, left, std::max(0.0, limit_ - advance(left, line.begin, line.end))));
            begin = line.next;
        }
    }

private:
    struct Run {
        std::size_t end;
        const CharacterStyle* style;
        const Typeface* typeface;
    };

    const Run& runAt(std::size_t position) const
    {
        const auto run = std::ranges::upper_bound(runs_, position, {}, &Run::end);
        return run == runs_.end() ? runs_.back() : *run;
    }

    double nextTabStop(double x) const
    {
        const auto stop = std::ranges::find_if(paragraph_.tabStops, [&](Twips at) { return at > x; });
        const double next =
            stop != paragraph_.tabStops.end() ? *stop : (std::floor(x / defaultTabWidth) + 1) * defaultTabWidth;
        // The indent of a hanging paragraph is a stop too.
        return x < paragraph_.leftIndent ? std::min<double>(next, paragraph_.leftIndent) : next;
    }

    /// Calls `take` with each stretch of one run that ends with a separator at the latest, and returns the end's x.
    double walk(double x, std::size_t begin, std::size_t end, std::string_view separators, const auto& take) const
    {
        while (begin < end) {
            if (text_[begin] == '\t') {
                x = nextTabStop(x);
                ++begin;
                continue;
            }
            const Run& run = runAt(begin);
            auto stretch = std::string_view(text_).substr(begin, std::min(end, run.end) - begin);
            if (const auto separator = stretch.find_first_of(separators); separator != stretch.npos)
                stretch = stretch.substr(0, separator + (stretch[separator] == ' '));
            take(x, stretch, run);
            x += run.typeface->widthOf(stretch);
            begin += stretch.size();
        }
        return x;
    }

    RichLine lineOf(const LineEnd& end, double left, double slack) const
    {
        const std::size_t begin = end.begin;
        const auto text = std::string_view(text_).substr(begin, end.end - begin);
        const auto blanks = std::ranges::count(text, ' ');
        const bool justified = paragraph_.alignment == TextAlignment::Justified && end.wrapped && blanks > 0 &&
                               text.find('\t') == text.npos;
        double shift = paragraph_.alignment == TextAlignment::Right    ? slack
                       : paragraph_.alignment == TextAlignment::Center ? slack / 2
                                                                       : 0;
        RichLine line{.begin = static_cast<std::uint32_t>(begin)};
        Twips descent = 0;
        const auto makeRoomFor = [&](const Typeface& typeface) {
            line.ascent = std::max(line.ascent, typeface.ascent());
            descent = std::max(descent, typeface.lineHeight() - typeface.ascent());
        };
        walk(left, begin, end.end, justified ? " " : "\t", [&](double x, std::string_view stretch, const Run& run) {
            line.runs.push_back({rounded(x + shift), std::string(stretch), *run.style});
            makeRoomFor(*run.typeface);
            if (justified && stretch.ends_with(' '))
                shift += slack / static_cast<double>(blanks);
        });
        if (line.runs.empty())
            makeRoomFor(runs_.empty() ? Typeface::of(CharacterStyle().font) : *runAt(begin).typeface);
        line.height = line.ascent + descent;
        return line;
    }

    const Paragraph& paragraph_;
    std::string text_;
    double limit_;
    std::vector<Run> runs_;
};

} // namespace

Twips checkedHeight(std::int64_t height)
{
    if (height > maxLength)
        throw Error(ErrorCode::Overflow, "A text is too long to be printed.");
    return static_cast<Twips>(height);
}

Twips lineHeightOf(const forms::Font& font)
{
    return Typeface::of(font).lineHeight();
}

Twips lineWidthOf(std::string_view text, const forms::Font& font)
{
    return static_cast<Twips>(std::min<double>(std::ceil(Typeface::of(font).widthOf(text)), maxLength));
}

std::vector<LineSpan> breakLines(std::string_view text, const Typeface& typeface, std::optional<Twips> width)
{
    const auto advance = [&](double x, std::size_t begin, std::size_t end) {
        return width ? x + typeface.widthOf(text.substr(begin, end - begin)) : 0;
    };
    const double limit = width.value_or(0);
    std::vector<LineSpan> lines;
    for (std::size_t begin = 0; begin <= text.size();) {
        const LineEnd line = fillLine(text, begin, 0, limit, limit / tightestSqueeze, advance);
        lines.push_back({static_cast<std::uint32_t>(line.begin), static_cast<std::uint32_t>(line.end)});
        begin = line.next;
    }
    return lines;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(" \n") + 1);
}

std::string cutShort(std::string_view line, const Typeface& typeface, double width)
{
    double reached = typeface.widthOf(ellipsis);
    std::size_t end = 0;
    for (std::size_t next; end < line.size(); end = next) {
        next = nextCharacter(line, end);
        if (reached += typeface.widthOf(line.substr(end, next - end)); reached > width && end > 0)
            break;
    }
    return std::string(line.substr(0, end)).append(ellipsis);
}

std::vector<RichLine> breakLines(const RichText& text, Twips width)
{
    std::vector<RichLine> lines;
    std::int64_t top = 0;
    for (std::uint32_t index = 0; index < text.paragraphs.size(); ++index) {
        const Paragraph& paragraph = text.paragraphs[index];
        top += std::max(0, paragraph.spaceBefore);
        ParagraphBreaker(paragraph, width).forEachLine([&](RichLine line) {
            line.paragraph = index;
            line.top = checkedHeight(top);
            top += line.height;
            lines.push_back(std::move(line));
        });
        top += std::max(0, paragraph.spaceAfter);
    }
    return lines;
}

} // namespace qpx::reportkit
