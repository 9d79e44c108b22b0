/*
 * Keeps headers and footers paired in a report's flat list of sections. Pairs nest around the
 * detail section, so everything here counts from the detail outwards: the innermost group header
 * belongs to the innermost group footer. Adding a pair finds what is present, inserts the missing
 * halves at the innermost place of their type, and relies on the list already being in top to
 * bottom order.
 */
#include "platform/reportkit/designer/section_pairs.h"

namespace qpx::reportkit::designer {
namespace {

// A quarter of an inch.
constexpr Twips newSectionHeight = 360;

struct PairKind {
    const char* prefix;
    SectionType header;
    SectionType footer;
};

/// In the order of SectionPair.
constexpr std::array pairKinds{
    PairKind{"Report", SectionType::ReportHeader, SectionType::ReportFooter},
    PairKind{"Page", SectionType::PageHeader, SectionType::PageFooter},
    PairKind{"Group", SectionType::GroupHeader, SectionType::GroupFooter},
};

// A type's index here is its rank, by which sections are placed and told to lie above or below the
// detail.
constexpr std::array topToBottom{
    SectionType::ReportHeader, SectionType::PageHeader, SectionType::GroupHeader,  SectionType::Detail,
    SectionType::GroupFooter,  SectionType::PageFooter, SectionType::ReportFooter,
};

const PairKind& kindOf(SectionPair pair)
{
    return pairKinds[static_cast<std::size_t>(pair)];
}

std::ptrdiff_t rankOf(SectionType type)
{
    return std::ranges::find(topToBottom, type) - topToBottom.begin();
}

bool liesAboveDetail(SectionType type)
{
    return rankOf(type) < rankOf(SectionType::Detail);
}

/// From the detail section outwards.
std::vector<SectionPtr> sectionsOfType(const Report& report, SectionType type)
{
    std::vector<SectionPtr> found;
    std::ranges::copy_if(report.Sections, std::back_inserter(found),
                         [&](const auto& section) { return section->Type == type; });
    // The list runs downwards, so headers come outermost first. With headers A, B above the detail
    // and footers B, A below it, both results read B, A, and equal indices make a pair.
    if (liesAboveDetail(type))
        std::ranges::reverse(found);
    return found;
}

SectionPtr insertInnermost(Report& report, SectionType type, const std::string& name)
{
    const auto position = std::ranges::count_if(report.Sections, [&](const auto& other) {
        // Counts the sections that stay above the new one. A header goes after its own kind and a
        // footer before it: in ReportHeader, GroupHeader, Detail, GroupFooter, a new group footer
        // gets position 3 and a new group header position 2.
        return other->Type == type ? liesAboveDetail(type) : rankOf(other->Type) < rankOf(type);
    });
    return report.Sections.Insert(static_cast<std::int32_t>(position), name, type, newSectionHeight);
}

std::string freeGroupNumber(const Report& report)
{
    for (int count = 1;; ++count) {
        const auto number = std::to_string(count);
        // Both names must be free, so that the two halves share a number even if only one half of
        // an earlier group is left.
        if (!elementNamed(report, "GroupHeader" + number) && !elementNamed(report, "GroupFooter" + number))
            return number;
    }
}

} // namespace

bool canAdd(const Report& report, SectionPair pair)
{
    return pair == SectionPair::Group || sectionsOfType(report, kindOf(pair).header).empty() ||
           sectionsOfType(report, kindOf(pair).footer).empty();
}

SectionPtr addPair(Report& report, SectionPair pair)
{
    const PairKind& kind = kindOf(pair);
    const std::string number = pair == SectionPair::Group ? freeGroupNumber(report) : "";
    const auto provide = [&](SectionType type, const std::string& role) {
        const auto present = sectionsOfType(report, type);
        // A report or page half that is already there is kept, so only the other one is inserted.
        // A group always gets two new sections.
        if (pair != SectionPair::Group && !present.empty())
            return present.front();
        return insertInnermost(report, type, kind.prefix + role + number);
    };
    provide(kind.footer, "Footer");
    return provide(kind.header, "Header");
}

SectionPtr partnerOf(const Report& report, const Section& section)
{
    for (const PairKind& kind : pairKinds) {
        if (section.Type != kind.header && section.Type != kind.footer)
            continue;
        const auto alike = sectionsOfType(report, section.Type);
        const auto partners = sectionsOfType(report, section.Type == kind.header ? kind.footer : kind.header);
        const auto depth = std::ranges::find(alike, &section, &SectionPtr::get) - alike.begin();
        // If there are more headers than footers, or the reverse, the outermost ones are left
        // without a partner.
        return depth < std::ssize(partners) ? partners[depth] : nullptr;
    }
    return nullptr;
}

} // namespace qpx::reportkit::designer
