#pragma once

#include "platform/reportkit/engine/bands.h"
#include "platform/reportkit/engine/block.h"

namespace qpx::reportkit {

/// What must not be parted from a block, as it will print and as it was designed.
struct KeptWith {
    Twips height = 0;
    Twips designedHeight = 0;
};

/// Stacks blocks on pages. It decides what fits; whoever drives it turns the pages and supplies their furniture.
class Paginator {
public:
    Paginator(const Sheet& sheet, const Bands& bands) : sheet_(sheet), bands_(bands) {}

    /// Begins a page, with those to its right, and keeps this much free at its foot.
    void beginPage(Twips footerHeight);
    /// A header that leaves an empty page no room is an error.
    void putPageHeader(Block header);
    void putPageFooter(Block footer);

    /// Whether the block belongs on the next page.
    bool wantsNewPage(const Block& block, KeptWith keptWith = {}) const;
    /// Places as much as fits, and returns what must go on the next page.
    std::optional<Block> place(Block block);

    Twips room() const { return bottom_ - top_; }
    /// The number of the page on which something that begins at `left` would now stand.
    std::int32_t pageNumberAt(Twips left) const;

    std::vector<Page> takePages();

private:
    void put(Block block, Twips top);
    void putAcrossBands(const Item& item, Twips top);
    void putInBand(Item item, std::size_t band, Twips top);
    std::span<Page> currentPages() { return std::span(pages_).last(bands_.count()); }

    Sheet sheet_;
    const Bands& bands_;
    std::vector<Page> pages_;

    /// What is still free of the current page.
    Twips top_ = 0;
    Twips bottom_ = 0;
    /// The room of a page with only its header and its footer.
    Twips capacity_ = 0;
    bool empty_ = true;
    bool hasDetail_ = false;
};

} // namespace qpx::reportkit
