/*
 * Works out rectangles and points in twips for dragging, marking and hit testing. A pull on a
 * rectangle is split into its two axes; on each one the handle's anchor picks the edge that moves,
 * the grid places that edge, and the opposite edge stays put. The functions keep no state and
 * return new values.
 */
#include "platform/reportkit/designer/geometry.h"

#include <algorithm>
#include <cmath>

namespace qpx::reportkit::designer {
namespace {

/// A control's reach along one axis.
struct Span {
    Twips start;
    Twips length;

    Twips end() const { return start + length; }
};

Twips placeOf(Anchor anchor, Span span)
{
    return anchor == Anchor::Start ? span.start : anchor == Anchor::End ? span.end() : span.start + span.length / 2;
}

Span stretched(Span span, Anchor anchor, Twips pull, const Grid& grid, Twips smallest)
{
    // A control that is already smaller than the limit keeps its size as the new limit, so that a
    // pull does not make it jump.
    smallest = std::min(smallest, span.length);
    if (anchor == Anchor::Start) {
        // The end stays fixed. With start 180, length 360, smallest 90 and a pull of 500, the grid
        // gives 720, but the start stops at 540 - 90 = 450.
        const Twips start = std::min(grid.pulled(span.start, pull), span.end() - smallest);
        return {start, span.end() - start};
    }
    if (anchor == Anchor::End)
        return {span.start, std::max(grid.pulled(span.end(), pull) - span.start, smallest)};
    return span;
}

} // namespace

Twips Grid::nearest(Twips place) const
{
    // Clamping comes first so that the division below rounds a number that is not negative. With
    // snapping, 134 goes to 90 and 135 to 180.
    place = std::clamp(place, 0, longestLength);
    return snaps ? (place + step / 2) / step * step : place;
}

Twips Grid::pulled(Twips edge, Twips distance) const
{
    // A pull of half a step leaves the edge where it was, whichever way it goes, so that the opposite pull undoes it.
    const bool hardly = snaps ? std::abs(distance) <= step / 2 : distance == 0;
    return hardly ? edge : nearest(edge + distance);
}

Point Handle::on(const Rect& bounds) const
{
    return {placeOf(across, {bounds.left, bounds.width}), placeOf(down, {bounds.top, bounds.height})};
}

Rect stretched(const Rect& bounds, const Handle& handle, Point pull, const Grid& grid, Twips smallest)
{
    const Span across = stretched({bounds.left, bounds.width}, handle.across, pull.x, grid, smallest);
    const Span down = stretched({bounds.top, bounds.height}, handle.down, pull.y, grid, smallest);
    return {across.start, down.start, across.length, down.length};
}

Rect spanning(Point corner, Point opposite)
{
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(corner.x - opposite.x),
            std::abs(corner.y - opposite.y)};
}

Rect inflated(const Rect& rect, Twips margin)
{
    return {rect.left - margin, rect.top - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

bool overlap(const Rect& first, const Rect& second)
{
    return first.left <= second.right() && second.left <= first.right() && first.top <= second.bottom() &&
           second.top <= first.bottom();
}

bool encloses(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

double distanceFromDiagonal(const Rect& bounds, Point point)
{
    const double width = bounds.width;
    const double height = bounds.height;
    const double x = point.x - bounds.left;
    const double y = point.y - bounds.top;
    const double squaredLength = width * width + height * height;
    // How far along the diagonal the nearest point lies, from 0 to 1; bounds without size count as
    // their top left corner. For bounds of 30 by 40 at the origin and the point (30, 0) it is 900
    // / 2500 = 0.36, which makes the distance 24.
    const double along = squaredLength == 0 ? 0 : std::clamp((x * width + y * height) / squaredLength, 0.0, 1.0);
    return std::hypot(x - along * width, y - along * height);
}

} // namespace qpx::reportkit::designer
