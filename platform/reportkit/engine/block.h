#pragma once

#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

/// One printing of a section that has no place on a page yet. Its items stand relative to its top left corner.
struct Block {
    SectionType section = SectionType::Detail;
    Twips height = 0;
    /// The height before any text made it grow.
    Twips designedHeight = 0;
    /// Whether it holds rich text, which would rather flow over a page break than move to the next page whole.
    bool flows = false;
    std::vector<Item> items;

    /// Whether it would leave the paper as it is.
    bool isBlank() const;

    /// Where its rich text first asks for a new page.
    std::optional<Twips> pageBreak() const;

    /// Keeps what fits into `room` and returns the rest, unless nothing but blank space is left. Text is split between
    /// its lines. On an empty page, whatever stands first stays even if it is too tall, so splitting always ends.
    std::optional<Block> splitOff(Twips room, bool pageIsEmpty);
};

} // namespace qpx::reportkit
