/*
 * Pairs group headers with their footers and finds the rows at which each level's groups begin.
 * groupRows fills starts once, and groupOf and breaksAt then search it, so it must stay sorted.
 */
#include "platform/reportkit/engine/groups.h"

#include "platform/automation/text.h"

namespace qpx::reportkit {

namespace {

std::vector<GroupLevel> pairSections(const SectionList& sections)
{
    // Both from the detail section outwards.
    std::vector<const Section*> headers;
    std::vector<const Section*> footers;
    for (const auto& section : sections) {
        if (section->Type == SectionType::GroupHeader)
            headers.insert(headers.begin(), section.get());
        else if (section->Type == SectionType::GroupFooter)
            footers.push_back(section.get());
    }
    // The shorter list is padded with null at its outer end: headers A and B with one footer F
    // give A without a footer, then B with F.
    const auto depth = std::max(headers.size(), footers.size());
    headers.resize(depth);
    footers.resize(depth);

    std::vector<GroupLevel> levels;
    for (auto level = depth; level-- > 0;)
        levels.push_back({headers[level], footers[level]});
    return levels;
}

} // namespace

RowRange GroupLevel::groupOf(std::size_t row) const
{
    // With starts 0, 3, 5, 8, row 4 gives 3 to 5, and row 8 gives a default range.
    const auto next = std::ranges::upper_bound(starts, row);
    return next == starts.end() ? RowRange() : RowRange{next[-1], *next};
}

bool GroupLevel::isNamed(std::string_view name) const
{
    return (header && text::equalsIgnoringCase(header->Name, name)) ||
           (footer && text::equalsIgnoringCase(footer->Name, name));
}

std::vector<GroupLevel> groupRows(const SectionList& sections, Rows& rows)
{
    auto levels = pairSections(sections);
    const GroupLevel* outer = nullptr;
    for (GroupLevel& level : levels) {
        const auto readKey = rows.readerOf(level.header ? level.header->DataField : "");
        Variant previous;
        for (std::size_t row = 0; row < rows.count(); ++row) {
            Variant key = rows.readAt(row, readKey);
            // Keys x, x, x, y inside an outer group that breaks at row 2 start groups at 0, 2 and
            // 3.
            if (row == 0 || key != previous || (outer && outer->breaksAt(row)))
                level.starts.push_back(row);
            previous = std::move(key);
        }
        // This end mark makes breaksAt(row + 1) true after the last row, which closes its groups.
        level.starts.push_back(rows.count());
        outer = &level;
    }
    return levels;
}

} // namespace qpx::reportkit
