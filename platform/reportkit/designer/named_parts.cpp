/*
 * Finds a part of the surface by its name and says where the mouse can grip it, what it shows and
 * whether it is selected. A name is first tried as that of an element, then split at its last dot
 * into an owner and a side, which is a handle of a control or an edge of a section. The map is
 * built afresh on each call, so the points match the report as it is now.
 */
#include "platform/reportkit/designer/named_parts.h"

#include "platform/automation/convert.h"

namespace qpx::reportkit::designer {
namespace {

std::string shownTextOf(const Element& element)
{
    // The order matters: an element with both properties shows its caption.
    for (const char* name : {"Caption", "Text"}) {
        if (const Property* property = element.findProperty(name))
            return toString(property->get(element));
    }
    return element.Name;
}

forms::PaintedPart partAt(std::optional<Point> grip, const Element& element, bool selected)
{
    // Without a grip the part is still described, but as invisible and at the default point.
    return {grip.value_or(Point()), {.text = shownTextOf(element), .visible = grip.has_value(), .focused = selected}};
}

std::optional<Point> edgeNamed(const SurfaceMap& map, const Band& band, std::string_view name)
{
    // Well away from the corners and the middle, where a control that fills the section has its handles.
    if (name == "Bottom")
        return Point{band.body.width / 8, band.bottomEdge().top + edgeThickness / 2};
    if (name == "Right")
        return Point{map.rightEdge().left + edgeThickness / 2, band.title().top + titleHeight / 2};
    return std::nullopt;
}

} // namespace

std::optional<forms::PaintedPart> partNamed(const LayoutEditor& editor, const std::string& name)
{
    const Report& report = *editor.report();
    const SurfaceMap map(report);
    const auto isSelected = [&](const ElementPtr& element) {
        return std::ranges::count(editor.selection(), element) > 0;
    };
    if (const auto element = elementNamed(report, name))
        return partAt(map.gripOf(*element, editor.selectedControls()), *element, isSelected(element));

    const auto dot = name.rfind('.');
    // "Detail.Bottom" gives the owner "Detail" and the side "Bottom".
    const auto owner = dot == std::string::npos ? nullptr : elementNamed(report, name.substr(0, dot));
    if (!owner)
        return std::nullopt;
    const std::string side = name.substr(dot + 1);
    const Band& band = *map.bandOf(*owner);
    const auto* control = dynamic_cast<const Control*>(owner.get());
    if (!control) {
        const auto edge = edgeNamed(map, band, side);
        return edge ? std::optional(partAt(edge, *owner, isSelected(owner))) : std::nullopt;
    }
    for (const Handle& handle : handlesOf(*control)) {
        if (handle.name != side)
            continue;
        const bool selected = isSelected(owner);
        // Handles can be gripped only while their control is selected, so otherwise the part is
        // found but invisible.
        return partAt(selected ? std::optional(handle.on(band.placeOf(*control))) : std::nullopt, *owner, selected);
    }
    return std::nullopt;
}

std::optional<Point> placeIn(const Report& report, const std::string& section, Point place)
{
    const SurfaceMap map(report);
    const auto target = report.Sections.find(section);
    if (!target)
        return std::nullopt;
    const Rect& body = map.bandOf(*target)->body;
    // The place counts from the top left of the section's body. In a body that starts at 600 and
    // is 1000 high, a y of 1500 is cut to 1000 and gives 1600.
    return Point{place.x, body.top + std::min(place.y, body.height)};
}

} // namespace qpx::reportkit::designer
