/*
 * Lays a report's sections out as bands, one below the other, and answers questions about that
 * picture: what lies at a point, where an element can be clicked, what a lasso catches and where
 * dragged or dropped controls land. The constructor fixes the bands, and the other methods convert
 * between surface points and bounds within a section by way of a band's body. The map refers to
 * the report and does not follow it, so it needs the report to outlive it and must be made anew
 * when sections change.
 */
#include "platform/reportkit/designer/surface_map.h"

#include <ranges>

namespace qpx::reportkit::designer {
namespace {

/// How far from a line or a handle the pointer may be and still have it.
constexpr Twips reach = 4 * forms::twipsPerPixel;
/// However large a loaded layout says that it is, the surface shows no more of it than this.
constexpr Twips farthest = 10 * longestLength;
constexpr Size dataControlSize{1380, 240};
constexpr Twips dataControlIndent = 2880;

bool covers(const Control& control, const Rect& place, Point point)
{
    if (control.as<Line>())
        return distanceFromDiagonal(place, point) <= reach;
    // What is framed by an empty shape must stay within reach.
    if (const auto* shape = control.as<Shape>(); shape && shape->BackStyle == Backing::Transparent) {
        // An ellipse leaves the corners of its rectangle, so its frame is given a deeper rim: 100
        // twips more for one of 1200 by 600.
        const Twips rim = shape->Kind == ShapeKind::Ellipse ? std::min(place.width, place.height) / 6 : 0;
        return inflated(place, reach).contains(point) && !inflated(place, -reach - rim).contains(point);
    }
    return place.contains(point);
}

ControlPtr controlAt(const Band& band, Point point)
{
    // What overhangs its section is cut off there, but a line may lie along the very edge.
    const auto showsAtPoint = [&](const Control& control) {
        // Data controls are drawn in the title bar, outside the body, so the cut does not apply to
        // them.
        return control.as<DataControl>() || inflated(band.body, control.as<Line>() ? reach / 2 : 0).contains(point);
    };
    // Where controls overlap, the last in the list gets the hit.
    for (const auto& control : band.section->Controls | std::views::reverse) {
        if (showsAtPoint(*control) && covers(*control, band.placeOf(*control), point))
            return control;
    }
    return nullptr;
}

Twips onPixel(Twips place)
{
    // Goes by way of whole pixels, so that a point found here is one that the pointer can really
    // be at.
    return forms::toTwips(forms::toPixels(place));
}

/// The middle of a control first, and then points all over it.
std::vector<Point> pointsOn(const Rect& place)
{
    constexpr int divisions = 16;
    const auto pointAt = [&](int across, int down) {
        // The division comes first and drops the remainder, so a width of 100 gives steps of 6 and
        // a last point at 96, inside the control.
        return Point{onPixel(place.left + place.width / divisions * across),
                     onPixel(place.top + place.height / divisions * down)};
    };
    std::vector<Point> points{pointAt(divisions / 2, divisions / 2)};
    for (int down = 0; down <= divisions; ++down) {
        for (int across = 0; across <= divisions; ++across)
            points.push_back(pointAt(across, down));
    }
    return points;
}

} // namespace

Rect Band::placeOf(const Control& control) const
{
    if (!control.as<DataControl>())
        return control.bounds().movedBy(0, body.top);
    const Twips margin = (titleHeight - dataControlSize.height) / 2;
    // The margin is (300 - 240) / 2 = 30. In a body 4000 wide the control moves left from 2880 to
    // 4000 - 1380 - 30 = 2590, and in one 1000 wide it would get -410 and is put at 0.
    const Twips left = std::min(dataControlIndent, body.width - dataControlSize.width - margin);
    return {std::max(left, 0), title().top + margin, dataControlSize.width, dataControlSize.height};
}

std::span<const Handle> handlesOf(const Control& control)
{
    // A line has just the first two handles of allHandles, so their order there matters.
    return std::span(allHandles).first(control.as<DataControl>() ? 0 : control.as<Line>() ? 2 : allHandles.size());
}

SurfaceMap::SurfaceMap(const Report& report) : report_(report), size_{std::clamp(report.PrintWidth, 0, farthest), 0}
{
    for (const auto& section : report.Sections) {
        // Each title bar begins where the last bottom edge ended. Sections 1000 and 500 high get
        // bodies at 300 and 1675, and the surface is 2250 high.
        const Rect body{0, size_.height + titleHeight, size_.width, std::clamp(section->Height, 0, farthest)};
        size_.height = bands_.emplace_back(Band{section, body}).bottomEdge().bottom();
    }
}

const Band* SurfaceMap::bandOf(const Element& element) const
{
    const auto found = std::ranges::find(bands_, sectionOf(report_, element), &Band::section);
    return found == bands_.end() ? nullptr : &*found;
}

const Band& SurfaceMap::bandAt(Twips y) const
{
    // A point above the surface is also above the first band's end, and so finds the first band.
    const auto found = std::ranges::find_if(bands_, [&](const Band& band) { return y < band.bottomEdge().bottom(); });
    return found == bands_.end() ? bands_.back() : *found;
}

Hit SurfaceMap::hitAt(Point point, const std::vector<ControlPtr>& selected) const
{
    // Handles come first, since they reach beyond their control and may lie over others or off the
    // sections. The selected controls must be in the report, or they have no band.
    for (const auto& control : selected) {
        const Band* band = bandOf(*control);
        for (const auto& handle : handlesOf(*control)) {
            const Point centre = handle.on(band->placeOf(*control));
            if (std::abs(point.x - centre.x) <= reach && std::abs(point.y - centre.y) <= reach)
                return {Hit::Part::Handle, band->section, control, handle};
        }
    }
    // This strip lies to the right of the surface's own width, so it must be tried before points
    // outside are turned away.
    if (rightEdge().contains(point))
        return {Hit::Part::RightEdge};
    if (!Rect{0, 0, size_.width, size_.height}.contains(point))
        return {};
    const Band& band = bandAt(point.y);
    // Controls go before the bottom edge, so a line that lies along it can still be picked.
    if (const auto control = controlAt(band, point))
        return {Hit::Part::Control, band.section, control};
    return {band.bottomEdge().contains(point) ? Hit::Part::BottomEdge : Hit::Part::Section, band.section};
}

std::optional<Point> SurfaceMap::gripOf(const Element& element, const std::vector<ControlPtr>& selected) const
{
    const Band* band = bandOf(element);
    if (!band)
        return std::nullopt;
    const auto* control = dynamic_cast<const Control*>(&element);
    Rect place = control ? band->placeOf(*control) : band->title();
    // What sticks out to the right of the sections cannot be hit, so the points are spread over
    // the rest.
    place.width = std::min(place.width, size_.width - place.left);
    for (const Point point : pointsOn(place)) {
        // Asking hitAt itself takes account of covering controls and of the handles of the
        // selection, which often make the middle unusable.
        const Hit hit = hitAt(point, selected);
        const bool found = control ? hit.part == Hit::Part::Control && hit.control.get() == control
                                   : hit.part == Hit::Part::Section && hit.section == band->section;
        if (found)
            return point;
    }
    return std::nullopt;
}

std::vector<ControlPtr> SurfaceMap::controlsIn(const Rect& lasso) const
{
    std::vector<ControlPtr> caught;
    for (const Band& band : bands_) {
        for (const auto& control : band.section->Controls) {
            const Rect place = band.placeOf(*control);
            // Controls without any size are helpers that the user has never seen.
            const bool shows = place.size() != Size() && !control->as<DataControl>();
            // The part of a control that overhangs its section does not count, so the lasso must
            // touch the body as well.
            if (shows && overlap(lasso, band.body) && overlap(lasso, place) && !encloses(place, lasso))
                caught.push_back(control);
        }
    }
    return caught;
}

std::vector<Placement> SurfaceMap::moved(const std::vector<ControlPtr>& controls, const Control& grabbed, Point pull,
                                         const Grid& grid) const
{
    const Twips grabbedTop = bandOf(grabbed)->body.top + grabbed.Top;
    const Band& target = bandAt(grabbedTop + pull.y);
    // The grid is applied from the top of the target's body, since the bodies do not start at even
    // distances on the surface.
    Twips dy = target.body.top + grid.pulled(grabbedTop - target.body.top, pull.y) - grabbedTop;
    Twips dx = grid.pulled(grabbed.Left, pull.x) - grabbed.Left;

    auto movable =
        controls | std::views::filter([](const auto& control) { return !control->template as<DataControl>(); });
    for (const auto& control : movable) {
        // Each range contains 0, so a later control can only shorten the move and never breaks the
        // limit of an earlier one. The left edge stops at 0, or one grid step before the right
        // end. A control that is already past a limit is not forced back, but goes no further.
        dx = std::clamp(dx, std::min(-control->Left, 0), std::max(size_.width - Grid::step - control->Left, 0));
        // Nothing rises above the first body. A control at 100 in a body that starts at 1675 can
        // go up by 1475 at most.
        dy = std::max(dy, std::min(titleHeight - bandOf(*control)->body.top - control->Top, 0));
    }

    std::vector<Placement> placements;
    for (const auto& control : movable) {
        const Band& origin = *bandOf(*control);
        const Twips top = origin.body.top + control->Top + dy;
        // In a purely sideways move each control keeps its section, even one that starts below its
        // section's end. The grabbed control goes to the target, against which dy was worked out.
        const Band& band = dy == 0 ? origin : control.get() == &grabbed ? target : bandAt(top);
        // A top edge that arrives in a title bar is moved down to the start of the body.
        const Rect bounds{control->Left + dx, std::max(top - band.body.top, 0), control->Width, control->Height};
        placements.push_back({control, band.section, bounds});
    }
    return placements;
}

std::optional<Placement> SurfaceMap::dropped(const ControlPtr& control, Point point, const Grid& grid) const
{
    if (!Rect{0, 0, size_.width, size_.height}.contains(point))
        return std::nullopt;
    const Band& band = bandAt(point.y);
    // A drop on the bottom edge counts as one at the body's end: 1040 in a body 1000 high becomes
    // 1000 before the grid is applied.
    const Twips top = grid.nearest(std::min(point.y - band.body.top, band.body.height));
    return Placement{control, band.section, {grid.nearest(point.x), top, control->Width, control->Height}};
}

} // namespace qpx::reportkit::designer
