/*
 * Cuts a format string at its first semicolon into column and row headings, then cuts each list at
 * its bars and takes a leading alignment mark off every piece.
 */
#include "platform/grid/format_string.h"

#include "platform/automation/text.h"

namespace qpx::grid {
namespace {

std::optional<Alignment> alignmentMarkOf(std::string_view heading)
{
    switch (heading.empty() ? ' ' : heading.front()) {
    case '<': return Alignment::LeftCenter;
    case '^': return Alignment::CenterCenter;
    case '>': return Alignment::RightCenter;
    default: return std::nullopt;
    }
}

std::vector<Heading> parseHeadings(std::string_view list)
{
    std::vector<Heading> headings;
    for (const std::string& piece : text::split(list, "|")) {
        const auto alignment = alignmentMarkOf(piece);
        const std::string padded = piece.substr(alignment ? 1 : 0);
        // "<Item  " gives the text "Item" and the padded "Item  ". In a piece of blanks alone,
        // npos + 1 wraps to 0, so the text is empty but the padding stays.
        headings.push_back({padded.substr(0, padded.find_last_not_of(' ') + 1), padded, alignment});
    }
    return headings;
}

} // namespace

Headings parseFormatString(std::string_view format)
{
    const auto semicolon = format.find(';');
    if (semicolon == std::string_view::npos)
        return {.columns = parseHeadings(format)};
    return {parseHeadings(format.substr(0, semicolon)), parseHeadings(format.substr(semicolon + 1))};
}

} // namespace qpx::grid
