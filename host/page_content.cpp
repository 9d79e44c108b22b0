/*
 * Lays out a page's controls in rows and shares spare height among those that stretch. Each item
 * keeps the size it wants and the size it was last given; the difference shows when code has
 * resized it. flow() places the items at their wanted heights, layOut() adds the stretching, and
 * arrange() applies the result. Adding an item or resizing one from code first raises grew, so
 * that a listener can make room, and then arranges again.
 */
#include "host/page_content.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace qpx::host {

using forms::Rect;
using forms::Size;
using forms::Stretch;
using forms::Twips;

namespace {

constexpr Twips gap = 120;
/// A control is not squeezed below this, unless it wants to be smaller: the page scrolls instead.
constexpr Twips leastHeight = 4200;

Size extentOf(const std::vector<Rect>& places)
{
    Size extent;
    for (const Rect& place : places)
        extent = {std::max(extent.width, place.right()), std::max(extent.height, place.bottom())};
    return extent;
}

} // namespace

void PageContent::append(const std::shared_ptr<forms::Control>& control, Flow flow, Stretch stretch)
{
    const bool followsBlock = !items_.empty() && items_.back().flow == Flow::Block;
    items_.push_back({
        .control = control,
        .wanted = control->bounds().size(),
        .flow = flow,
        .startsRow = std::exchange(breaksRow_, false) || followsBlock || flow == Flow::Block,
        .stretchesAcross = stretch == Stretch::Both,
        .stretchesDown = stretch != Stretch::None,
    });
    insert(control);
    grew();
    arrange();
}

std::vector<PageContent::Item>::iterator PageContent::find(const Object& object)
{
    return std::ranges::find(items_, &object, [](const Item& item) { return item.control.get(); });
}

void PageContent::takeOut(const Object& object)
{
    const auto item = find(object);
    if (item == items_.end())
        return;

    // This copy keeps the control alive after its item is erased, until remove() is done with it.
    const auto control = item->control;
    items_.erase(item);
    remove(*control);
    arrange();
}

/// A side that code has set stays as it was set.
void PageContent::childResized(forms::Control& child)
{
    const auto item = find(child);
    // The bounds that arrange() sets are not wishes of the page, so they must not overwrite the
    // wanted sizes.
    if (arranging_ || item == items_.end())
        return;

    // Sides are judged separately. If a control was given 3000 by 900 and code makes it 2000 by
    // 900, its width is fixed at 2000 while its height may go on stretching.
    if (child.width() != item->given.width) {
        item->wanted.width = child.width();
        item->stretchesAcross = false;
    }
    if (child.height() != item->given.height) {
        item->wanted.height = child.height();
        item->stretchesDown = false;
    }
    grew();
    arrange();
}

Size PageContent::wantedSize() const
{
    Twips wantedWidth = width();
    for (const Item& item : items_)
        wantedWidth = std::max(wantedWidth, item.wanted.width);
    return {wantedWidth, std::max(height(), extentOf(flow(wantedWidth)).height)};
}

std::vector<Rect> PageContent::flow(Twips width) const
{
    std::vector<Rect> places;
    for (const Item& item : items_) {
        Rect place{0, 0, item.stretchesAcross ? width : item.wanted.width, item.wanted.height};
        if (!places.empty()) {
            // In a width of 7200, a piece 4000 wide after one of 3000 starts at 3120 and ends at
            // 7120, so it fits. One of 4100 would end at 7220 and goes below.
            const Rect beside = place.movedBy(places.back().right() + gap, places.back().top);
            // The extent covers everything placed so far, so a new row clears the tallest piece of
            // the row above.
            const Rect below = place.movedBy(0, extentOf(places).height + gap);
            place = item.startsRow || beside.right() > width ? below : beside;
        }
        places.push_back(place);
    }
    return places;
}

std::vector<Rect> PageContent::layOut(Size room) const
{
    std::vector<Rect> places = flow(room.width);
    Twips spare = room.height - extentOf(places).height;
    auto sharers = static_cast<Twips>(std::ranges::count_if(items_, &Item::stretchesDown));
    std::vector<Twips> gains(items_.size());

    // What a control cannot give up falls to the taller ones, so the lowest take their turn first.
    std::vector<std::size_t> turns(items_.size());
    std::iota(turns.begin(), turns.end(), 0);
    std::ranges::stable_sort(turns, {}, [&](std::size_t i) { return places[i].height; });
    for (const std::size_t i : turns) {
        if (items_[i].stretchesDown) {
            // Spare room is negative when the content is too tall. With heights 4500 and 6000 and
            // 1000 too much, the first turn would give up 500 but stops at 300, where it reaches
            // 4200; the second gives up the other 700. A control already below 4200 gives up
            // nothing. Dividing by the sharers still to come leaves any rounding remainder to the
            // last.
            gains[i] = std::max(spare / sharers--, std::min(leastHeight - places[i].height, 0));
            spare -= gains[i];
        }
    }

    Twips pushedDown = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // An item moves down by the gains of those before it, or up where they shrank.
        places[i].top += pushedDown;
        places[i].height += gains[i];
        pushedDown += gains[i];
    }
    return places;
}

void PageContent::arrange()
{
    const QScopedValueRollback arranging(arranging_, true);
    // The first layout finds how much the content would cover, roomFor() turns that into the room
    // to use, and the second layout fills it.
    const std::vector<Rect> places = layOut(roomFor(extentOf(layOut(bounds().size()))));
    setExtent(extentOf(places));
    // A control's handlers may take items out meanwhile.
    for (std::size_t i = 0; i < std::min(items_.size(), places.size()); ++i) {
        // childResized() later compares against this size to see which side code has changed.
        items_[i].given = places[i].size();
        items_[i].control->setBounds(places[i]);
    }
}

} // namespace qpx::host
