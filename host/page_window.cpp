#include "host/page_window.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace qpx::host {

using forms::Rect;
using forms::Stretch;
using forms::Twips;

namespace {

constexpr forms::Size firstSize{7200, 1800};
constexpr Twips gap = 120;
constexpr Twips menuWidth = 2700;
constexpr Twips lineHeight = 240;
/// A control is not squeezed below this, unless it wants to be smaller.
constexpr Twips leastHeight = 1200;

Twips bottomOf(const std::vector<Rect>& places)
{
    Twips bottom = 0;
    for (const Rect& place : places)
        bottom = std::max(bottom, place.bottom());
    return bottom;
}

} // namespace

PageWindow::PageWindow(const std::string& title) : Window(title, firstSize)
{
    setFont({.name = "Arial", .size = 9});
    for (const auto& control : controls()) {
        control->setFont(font());
        control->setVisible(false);
    }
    // A refused entry must not keep the user from leaving the page.
    menu_.setCausesValidation(false);
    navigation_.setForeColor(forms::Color::Highlight);
}

void PageWindow::append(const std::shared_ptr<forms::Control>& control, Flow flow, Stretch stretch)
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
    growToFit();
}

void PageWindow::takeOut(const Object& object)
{
    const auto item = std::ranges::find(items_, &object, [](const Item& item) { return item.control.get(); });
    if (item == items_.end())
        return;

    const auto control = item->control;
    items_.erase(item);
    remove(*control);
    arrange();
}

std::vector<std::shared_ptr<forms::Control>> PageWindow::content() const
{
    std::vector<std::shared_ptr<forms::Control>> controls;
    for (const Item& item : items_)
        controls.push_back(item.control);
    return controls;
}

forms::ListBox& PageWindow::menu()
{
    menu_.setVisible(true);
    growToFit();
    return menu_;
}

void PageWindow::hideNavigation()
{
    navigation_.setVisible(false);
    arrange();
}

void PageWindow::showLine(forms::Label& line, const std::string& text)
{
    line.setCaption(text);
    if (line.visible())
        return;
    line.setVisible(true);
    growToFit();
}

/// A side that code has set stays as it was set.
void PageWindow::childResized(forms::Control& child)
{
    const auto item = std::ranges::find(items_, &child, [](const Item& item) { return item.control.get(); });
    if (arranging_ || item == items_.end())
        return;

    if (child.width() != item->given.width) {
        item->wanted.width = child.width();
        item->stretchesAcross = false;
    }
    if (child.height() != item->given.height) {
        item->wanted.height = child.height();
        item->stretchesDown = false;
    }
    growToFit();
}

Rect PageWindow::contentArea() const
{
    const Twips left = menu_.visible() ? gap + menuWidth + gap : gap;
    const Twips lines = (navigation_.visible() + status_.visible()) * (lineHeight + gap);
    return {left, gap, width() - left - gap, height() - lines - 2 * gap};
}

std::vector<Rect> PageWindow::flow(Twips width) const
{
    std::vector<Rect> places;
    for (const Item& item : items_) {
        Rect place{0, 0, item.stretchesAcross ? std::max(width, 0) : item.wanted.width, item.wanted.height};
        if (!places.empty()) {
            const Rect beside = place.movedBy(places.back().right() + gap, places.back().top);
            place = item.startsRow || beside.right() > width ? place.movedBy(0, bottomOf(places) + gap) : beside;
        }
        places.push_back(place);
    }
    return places;
}

void PageWindow::growToFit()
{
    const Rect area = contentArea();
    Twips neededWidth = area.width;
    for (const Item& item : items_)
        neededWidth = std::max(neededWidth, item.wanted.width);
    const Twips neededHeight = std::max(area.height, bottomOf(flow(neededWidth)));

    const forms::Size largest = largestSize();
    setSize({std::max(width(), std::min(width() + neededWidth - area.width, largest.width)),
             std::max(height(), std::min(height() + neededHeight - area.height, largest.height))});
    arrange();
}

void PageWindow::arrange()
{
    const QScopedValueRollback arranging(arranging_, true);
    const Rect area = contentArea();
    menu_.setBounds({gap, gap, menuWidth, std::max(height() - 2 * gap, 0)});
    Twips lineTop = area.bottom() + gap;
    for (forms::Label* line : {&navigation_, &status_}) {
        line->setBounds({area.left, lineTop, std::max(area.width, 0), lineHeight});
        lineTop += line->visible() ? lineHeight + gap : 0;
    }

    const std::vector<Rect> places = flow(area.width);
    const auto stretching = static_cast<Twips>(std::ranges::count_if(items_, &Item::stretchesDown));
    const Twips share = stretching == 0 ? 0 : (area.height - bottomOf(places)) / stretching;
    Twips pushedDown = 0;
    for (std::size_t i = 0; i < std::min(items_.size(), places.size()); ++i) {
        Rect place = places[i].movedBy(area.left, area.top + pushedDown);
        if (items_[i].stretchesDown)
            place.height = std::max(place.height + share, std::min(place.height, leastHeight));
        pushedDown += place.height - places[i].height;
        items_[i].given = place.size();
        items_[i].control->setBounds(place);
    }
}

} // namespace qpx::host
