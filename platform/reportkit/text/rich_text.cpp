/*
 * Turns plain text into paragraphs of styled runs and back, inserts text at a character position
 * and fills merge fields. Edits build a new paragraph: slice keeps the format with one empty run,
 * and appendSlice and append then add pieces, which join where their styles match. Text given to
 * fromPlainText and insert, and each merge value, passes withPlainBreaks first; append itself
 * takes text as it is. Paragraph positions are bytes, so insert converts its character position.
 */
#include "platform/reportkit/text/rich_text.h"

#include "platform/automation/text.h"

#include <algorithm>

namespace qpx::reportkit {

namespace {

constexpr std::string_view paragraphBreak = "\r\n";

// Needs at least one run. On the border of two runs the later one counts: with "ab" and "cd",
// position 2 gives the style of "cd".
const CharacterStyle& styleAt(const Paragraph& paragraph, std::size_t position)
{
    for (const TextRun& run : paragraph.runs) {
        if (position < run.text.size())
            return run.style;
        position -= run.text.size();
    }
    return paragraph.runs.back().style;
}

void appendSlice(Paragraph& target, const Paragraph& source, std::size_t begin, std::size_t end)
{
    std::size_t runBegin = 0;
    for (const TextRun& run : source.runs) {
        const auto from = std::max(begin, runBegin);
        const auto to = std::min(end, runBegin + run.text.size());
        if (from < to)
            target.append(std::string_view(run.text).substr(from - runBegin, to - from), run.style);
        runBegin += run.text.size();
    }
}

Paragraph merged(const Paragraph& paragraph, const RichText::FieldValues& values)
{
    const std::string text = paragraph.text();
    Paragraph result = paragraph.slice(0, 0);
    std::size_t copied = 0;
    // The search runs over the joined text, so a placeholder may span runs. In "Dear [!name]!"
    // open is 5 and close 11, the name is the 4 bytes from 7, and copying resumes at 12. Without a
    // value the search moves on by one byte, so in "[![!a]" the inner field is still found.
    for (auto open = text.find("[!"); open != text.npos; open = text.find("[!", std::max(open + 1, copied))) {
        const auto close = text.find(']', open);
        if (close == text.npos)
            break;
        if (const auto value = values(std::string_view(text).substr(open + 2, close - open - 2))) {
            appendSlice(result, paragraph, copied, open);
            result.append(withPlainBreaks(*value), styleAt(paragraph, open + 2));
            copied = close + 1;
        }
    }
    appendSlice(result, paragraph, copied, text.npos);
    return result;
}

} // namespace

std::string Paragraph::text() const
{
    std::string whole;
    for (const TextRun& run : runs)
        whole += run.text;
    return whole;
}

void Paragraph::append(std::string_view text, const CharacterStyle& style)
{
    // An empty run only holds a style for a paragraph without text, so it goes as soon as anything
    // is appended. Appending "" to such a paragraph leaves one empty run in the new style.
    if (!runs.empty() && runs.back().text.empty())
        runs.pop_back();
    if (!runs.empty() && (text.empty() || runs.back().style == style))
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

Paragraph Paragraph::slice(std::size_t begin, std::size_t end) const
{
    Paragraph part = *this;
    if (!runs.empty())
        part.runs = {{.style = styleAt(*this, begin)}};
    appendSlice(part, *this, begin, end);
    return part;
}

std::string withPlainBreaks(std::string text)
{
    // Taken as unsigned, so that the bytes of a UTF-8 character, all 0x80 or more, do not count as
    // control characters.
    const auto isStray = [](unsigned char character) {
        return character < ' ' && character != '\n' && character != '\t';
    };
    if (std::ranges::none_of(text, isStray))
        return text;
    // Pairs go first, or each CR LF would become two line breaks.
    text = text::replaceAll(text, "\r\n", "\n");
    std::ranges::replace_if(
        text, [](char character) { return character == '\r' || character == '\f' || character == '\v'; }, '\n');
    std::erase_if(text, isStray);
    return text;
}

RichText RichText::fromPlainText(std::string_view text, const CharacterStyle& style)
{
    RichText result;
    for (std::string& line : text::split(withPlainBreaks(std::string(text)), "\n"))
        result.paragraphs.push_back({.runs = {{std::move(line), style}}});
    return result;
}

std::string RichText::plainText() const
{
    std::vector<std::string> texts;
    for (const Paragraph& paragraph : paragraphs)
        texts.push_back(paragraph.text());
    return text::join(texts, paragraphBreak);
}

void RichText::insert(std::size_t position, std::string_view text, const CharacterStyle& style)
{
    if (paragraphs.empty())
        paragraphs.emplace_back();
    auto paragraph = paragraphs.begin();
    for (; paragraph + 1 != paragraphs.end(); ++paragraph) {
        // Counts the CR LF that plainText puts between paragraphs. With "ab" and "cd", positions 0
        // to 3 stay in the first paragraph and 4 starts the second.
        const auto length = text::length(paragraph->text()) + paragraphBreak.size();
        if (position < length)
            break;
        position -= length;
    }

    const std::size_t byte = text::left(paragraph->text(), position).size();
    Paragraph result = paragraph->slice(0, byte);
    // The style of the character before the position, or of the first one at the start. Only a
    // paragraph without runs takes the caller's.
    const CharacterStyle found = result.runs.empty() ? style : result.runs.back().style;
    result.append(withPlainBreaks(std::string(text)), found);
    appendSlice(result, *paragraph, byte, std::string::npos);
    *paragraph = std::move(result);
}

RichText RichText::merged(const FieldValues& values) const
{
    RichText result;
    for (const Paragraph& paragraph : paragraphs)
        result.paragraphs.push_back(reportkit::merged(paragraph, values));
    return result;
}

} // namespace qpx::reportkit
