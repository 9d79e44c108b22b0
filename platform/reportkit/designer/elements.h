#pragma once

#include "platform/reportkit/model/report.h"

// Questions about a report that the designer keeps asking.

namespace qpx::reportkit::designer {

using ElementPtr = std::shared_ptr<Element>;
using SectionPtr = std::shared_ptr<Section>;
using ControlPtr = std::shared_ptr<Control>;
using Elements = std::vector<ElementPtr>;

/// The report, and then each section followed by its controls.
Elements elementsOf(const std::shared_ptr<Report>& report);

/// The section that is this element or holds it, or a null pointer if the report has lost the element.
SectionPtr sectionOf(const Report& report, const Element& element);

/// A section or a control, in any letter case, or a null pointer.
ElementPtr elementNamed(const Report& report, std::string_view name);

/// The names of the columns that the report's data control offers.
std::vector<std::string> columnsOf(const Report& report);

/// Removes this very element, whatever others are called.
template <typename T>
void removeFrom(ElementList<T>& list, const std::shared_ptr<T>& element)
{
    if (const auto found = std::ranges::find(list, element); found != list.end())
        list.Remove(static_cast<std::int32_t>(found - list.begin()));
}

} // namespace qpx::reportkit::designer
