/*
 * Answers questions about a report by walking its sections in order, and the controls in each.
 * Nothing is remembered between calls, so each answer fits the report of that moment.
 */
#include "platform/reportkit/designer/elements.h"

#include "platform/data/recordset.h"

namespace qpx::reportkit::designer {

Elements elementsOf(const std::shared_ptr<Report>& report)
{
    Elements elements{report};
    for (const auto& section : report->Sections) {
        elements.push_back(section);
        elements.insert(elements.end(), section->Controls.begin(), section->Controls.end());
    }
    return elements;
}

SectionPtr sectionOf(const Report& report, const Element& element)
{
    // Compares addresses, not names, so a namesake is never taken for the element. The report
    // itself matches nothing and gives a null pointer.
    const auto isElement = [&](const auto& other) { return other.get() == &element; };
    for (const auto& section : report.Sections) {
        if (isElement(section) || std::ranges::any_of(section->Controls, isElement))
            return section;
    }
    return nullptr;
}

ElementPtr elementNamed(const Report& report, std::string_view name)
{
    // A section wins over a control of the same name.
    if (const auto section = report.Sections.find(name))
        return section;
    return report.Sections.findControl(name);
}

std::vector<std::string> columnsOf(const Report& report)
{
    std::vector<std::string> names;
    for (const auto& section : report.Sections) {
        for (const auto& control : section->Controls) {
            // Data controls without a recordset are passed over. The first that has one decides,
            // even if it has no columns, and later ones are not asked.
            const auto* source = control->as<DataControl>();
            if (!source || !source->Recordset())
                continue;
            for (const auto& column : source->Recordset()->columns())
                names.push_back(column.name);
            return names;
        }
    }
    return names;
}

} // namespace qpx::reportkit::designer
