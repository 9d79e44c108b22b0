#include "platform/reportkit/engine/paginator.h"

namespace qpx::reportkit {

namespace {

/// A section that was designed as tall as its paper may pass the bottom margin by this much, as a label's does.
constexpr Twips overshoot = forms::twipsPerInch / 10;

/// Paper with next to no room on it would otherwise turn one tall section into millions of pages.
constexpr std::size_t mostPages = 100'000;

void requireRoom(Twips room)
{
    if (room <= 0)
        throw Error(ErrorCode::InvalidCall,
                    "The margins, the page header and the page footer leave no room on the page.");
}

} // namespace

void Paginator::beginPage(Twips footerHeight)
{
    const Rect printable = sheet_.printable();
    top_ = printable.top;
    bottom_ = printable.bottom() - footerHeight;
    capacity_ = room();
    empty_ = true;
    hasDetail_ = false;
    requireRoom(std::min(capacity_, printable.width));
    if (pages_.size() >= mostPages)
        throw Error(ErrorCode::Overflow, "The report has too many pages.");

    for (std::size_t band = 0; band < bands_.count(); ++band) {
        // A page is likely to hold as much as the one above it.
        const auto expected = pages_.size() < bands_.count() ? 0 : pages_[pages_.size() - bands_.count()].items.size();
        pages_.push_back({.sheet = sheet_, .band = static_cast<std::int32_t>(band), .bandLeft = bands_.startOf(band)});
        pages_.back().items.reserve(expected);
    }
}

void Paginator::putPageHeader(Block header)
{
    capacity_ -= header.height;
    requireRoom(capacity_);
    const Twips top = std::exchange(top_, top_ + header.height);
    put(std::move(header), top);
}

void Paginator::putPageFooter(Block footer)
{
    put(std::move(footer), bottom_);
}

bool Paginator::wantsNewPage(const Block& block, KeptWith keptWith) const
{
    if (empty_)
        return false;
    // A detail that is designed to take most of a page is a letter or a form, and never shares one with another.
    // Nor does the group header that belongs to it.
    if (hasDetail_ &&
        (block.section == SectionType::Detail ? block.designedHeight : keptWith.designedHeight) > capacity_ / 2)
        return true;
    const Twips wanted =
        block.height + (std::int64_t{block.height} + keptWith.height <= capacity_ ? keptWith.height : 0);
    if (wanted <= room() || block.isBlank())
        return false;
    if (!block.flows && wanted <= capacity_)
        return true;
    // It will be split. It begins here, unless that would cut into what was designed to stay together. A letter does
    // not leave its headers alone on a page.
    const bool followsHeaders = block.flows && block.section == SectionType::Detail && !hasDetail_;
    return room() <= 0 || (block.designedHeight > room() && block.designedHeight <= capacity_ && !followsHeaders);
}

std::optional<Block> Paginator::place(Block block)
{
    if (block.height <= 0 && block.items.empty())
        return std::nullopt;

    std::optional<Block> rest;
    const bool mayOvershoot = empty_ && block.height <= std::min(block.designedHeight, room() + overshoot);
    if (const auto pageBreak = block.flows ? block.pageBreak() : std::nullopt; pageBreak && *pageBreak < room())
        rest = block.splitOff(*pageBreak, empty_);
    else if (block.height > room() && !mayOvershoot)
        rest = block.splitOff(std::max(0, room()), empty_);

    empty_ = false;
    hasDetail_ = hasDetail_ || block.section == SectionType::Detail;
    const Twips top = std::exchange(top_, top_ + block.height);
    put(std::move(block), top);
    return rest;
}

std::int32_t Paginator::pageNumberAt(Twips left) const
{
    return static_cast<std::int32_t>(std::max(pages_.size(), bands_.count()) - bands_.count() + bands_.at(left) + 1);
}

std::vector<Page> Paginator::takePages()
{
    return std::move(pages_);
}

void Paginator::put(Block block, Twips top)
{
    if (block.height <= 0 && block.items.empty())
        return;
    for (Page& page : currentPages())
        page.strips.push_back({block.section, top, block.height, static_cast<std::uint32_t>(page.items.size())});

    for (Item& item : block.items) {
        if (std::holds_alternative<LineItem>(item) || std::holds_alternative<ShapeItem>(item)) {
            putAcrossBands(item, top);
        } else {
            const std::size_t band = bands_.at(boundsOf(item).left);
            putInBand(std::move(item), band, top);
        }
    }
}

/// Each band that a line or a shape runs through gets its share.
void Paginator::putAcrossBands(const Item& item, Twips top)
{
    const Rect whole = boundsOf(item);
    const std::size_t first = bands_.at(whole.left);
    const std::size_t last = std::max(first, bands_.at(whole.right() - 1));
    for (std::size_t band = first; band <= last; ++band) {
        Item share = item;
        Rect& bounds = boundsOf(share);
        bounds.left = band == first ? whole.left : bands_.startOf(band);
        bounds.width = (band == last ? whole.right() : bands_.endOf(band)) - bounds.left;
        putInBand(std::move(share), band, top);
    }
}

void Paginator::putInBand(Item item, std::size_t band, Twips top)
{
    Page& page = currentPages()[band];
    Rect& bounds = boundsOf(item);
    bounds = bounds.movedBy(sheet_.leftMargin - page.bandLeft, top);
    page.items.push_back(std::move(item));
    ++page.strips.back().itemCount;
}

} // namespace qpx::reportkit
