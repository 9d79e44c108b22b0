#pragma once

#include "platform/reportkit/pages/page.h"

#include <deque>

namespace qpx::reportkit {

/// Keeps a sum of lengths within maxLength. Saved pages may come from anywhere, and need not add up as a run's do.
Twips bounded(std::int64_t length);

/// An item, measured from the report's left edge and the top of its block.
struct Placed {
    Rect bounds;
    const Item* item = nullptr;

    template <typename Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(item);
    }
};

/// One printing of a section over the report's whole width.
struct FlowBlock {
    SectionType section = SectionType::Detail;
    Twips height = 0;
    std::vector<Placed> items;
    bool startsPage = false;
};

/// Texts that stand side by side, from left to right. Their bounds are trimmed so that they do not overlap.
struct TextLine {
    Twips top = 0;
    Twips bottom = 0;
    std::vector<Placed> texts;
};

/// A run of pages whose headers and footers say the same, apart from the page number.
struct Passage {
    FlowBlock header;
    FlowBlock footer;
    /// It includes the header of the first page, which a report header may precede.
    std::vector<FlowBlock> body;
};

/// Pages with their pagination undone, for the formats that break pages by themselves: the bands of a wide report stand
/// side by side again, and a text that a page break split is whole. It points into the pages.
class Flow {
public:
    explicit Flow(std::span<const Page> pages);
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    const std::vector<Passage>& passages() const { return passages_; }
    /// The paper, made wide enough for all the bands.
    const Sheet& sheet() const { return sheet_; }
    /// Visits the lines of each passage's body, and then those of its footer.
    void forEachLine(const std::function<void(const TextLine&, SectionType)>& visit) const;

private:
    std::vector<FlowBlock> blocksOf(std::span<const Page> bands);
    void addPage(std::vector<FlowBlock> blocks);
    void join(FlowBlock& earlier, const FlowBlock& rest);
    Item& ownCopyOf(Placed& placed);

    Sheet sheet_;
    std::vector<Passage> passages_;
    std::deque<Item> joinedTexts_;
};

/// The labels, fields and rich texts of a block, from top to bottom.
std::vector<TextLine> linesOf(const FlowBlock& block);

/// The background and borders of a plain or a rich text.
const Frame& frameOf(const Placed& text);

} // namespace qpx::reportkit
