/*
 * Turns printed pages back into continuous text. The constructor takes one row of bands at a time:
 * blocksOf merges it into blocks, and addPage adds these to the last passage, or begins a new one
 * when the header or footer has changed. join reunites texts that were split between pages, in
 * copies that the flow owns, and linesOf sorts the texts of a block into lines. Other items are
 * only pointed to, so the pages must outlive the flow.
 */
#include "platform/reportkit/export/flow.h"

#include <algorithm>
#include <utility>

namespace qpx::reportkit {
namespace {

/// Texts whose left edges are closer than this stand one above the other.
constexpr Twips narrowestText = 90;
/// Texts whose tops are closer than this are on one line.
constexpr Twips lineTolerance = 180;

Rect boundedBox(const Rect& box)
{
    return {bounded(box.left), bounded(box.top), bounded(box.width), bounded(box.height)};
}

bool isText(const Placed& placed)
{
    return placed.as<TextItem>() || placed.as<RichTextItem>();
}

bool isContinued(const Placed& placed)
{
    const auto* plain = placed.as<TextItem>();
    const auto* rich = placed.as<RichTextItem>();
    return (plain && plain->continued) || (rich && rich->continued);
}

bool saysTheSame(const Placed& one, const Placed& other)
{
    // An equal index means the same kind of item, so `other` can be read below without a test for
    // null.
    if (one.bounds != other.bounds || one.item->index() != other.item->index())
        return false;
    // Page numbers count as equal whatever they say, or else every numbered page would begin a new
    // passage.
    if (const auto* plain = one.as<TextItem>())
        return plain->style->isPageNumber || plain->text == other.as<TextItem>()->text;
    if (const auto* rich = one.as<RichTextItem>())
        return rich->text == other.as<RichTextItem>()->text;
    return true;
}

FlowBlock blockOfType(const std::vector<FlowBlock>& blocks, SectionType section)
{
    // A missing header or footer becomes a block without items, so two pages that both lack one
    // still compare as equal.
    const auto found = std::ranges::find(blocks, section, &FlowBlock::section);
    return found == blocks.end() ? FlowBlock{section} : *found;
}

void append(TextItem& text, const TextItem& rest)
{
    text.text += rest.text;
    // These lines were broken for the first part alone and do not match the longer text.
    text.lines.clear();
}

void append(RichTextItem& text, const RichTextItem& rest)
{
    auto& paragraphs = text.text.paragraphs;
    std::span further = rest.text.paragraphs;
    // The first paragraph of the rest is then the second half of the last one here. Its runs are
    // added to that paragraph, and the space after it comes from the half that holds its end.
    if (rest.midParagraph && !paragraphs.empty() && !further.empty()) {
        for (const TextRun& run : further.front().runs)
            paragraphs.back().append(run.text, run.style);
        paragraphs.back().spaceAfter = further.front().spaceAfter;
        further = further.subspan(1);
    }
    paragraphs.insert(paragraphs.end(), further.begin(), further.end());
}

bool fitsBeside(const TextLine& line, const Rect& bounds)
{
    const auto collides = [&](const Placed& text) { return std::abs(text.bounds.left - bounds.left) < narrowestText; };
    // The line's own bottom limits the tolerance: on a line from 1000 to 1100, a text at 1120
    // begins a new line although it is less than 180 below the top.
    return bounds.top < std::min(line.top + lineTolerance, line.bottom) && std::ranges::none_of(line.texts, collides);
}

} // namespace

Twips bounded(std::int64_t length)
{
    return static_cast<Twips>(std::clamp<std::int64_t>(length, -maxLength, maxLength));
}

Flow::Flow(std::span<const Page> pages) : sheet_(pages.front().sheet)
{
    while (!pages.empty()) {
        // A page with band 0 begins the next row. The search starts at the second page, so each
        // round takes at least one page and the loop ends.
        const auto nextRow = std::ranges::find(pages.subspan(1), 0, &Page::band);
        addPage(blocksOf({pages.begin(), nextRow}));
        pages = {nextRow, pages.end()};
    }
}

void Flow::forEachLine(const std::function<void(const TextLine&, SectionType)>& visit) const
{
    // The passage's header is not visited separately, because its block also stands at its place
    // in the body.
    const auto visitBlock = [&](const FlowBlock& block) {
        for (const TextLine& line : linesOf(block))
            visit(line, block.section);
    };
    for (const Passage& passage : passages_) {
        std::ranges::for_each(passage.body, visitBlock);
        visitBlock(passage.footer);
    }
}

std::vector<FlowBlock> Flow::blocksOf(std::span<const Page> bands)
{
    std::vector<FlowBlock> blocks;
    for (const Page& page : bands) {
        const Twips bandLeft = page.bandLeft - bands.front().bandLeft;
        for (std::size_t index = 0; const Strip& strip : page.strips) {
            // Strips are matched by their position on the page: the third strip of each band goes
            // into the third block. The first band that has the strip gives the block its section
            // and height.
            if (index == blocks.size())
                blocks.push_back({strip.section, bounded(strip.height)});
            for (const Item& item : page.itemsOf(strip)) {
                // Positions become relative to the first band's left margin and to the strip's
                // top. In a band that begins 9000 further right, with a margin of 1000, an item at
                // 1500 lands at 9500.
                const Rect bounds = boundedBox(boundsOf(item).movedBy(bandLeft - page.sheet.leftMargin, -strip.top));
                // What reaches into this band from an earlier one has been taken there.
                if (page.band == 0 || bounds.left >= bandLeft)
                    blocks[index].items.push_back({bounds, &item});
                if (bands.size() > 1) {
                    // The sheet grows to hold the bands side by side. The bounds leave out the
                    // left margin, so both margins are added: an item that ends at 15000 needs
                    // 17000 with margins of 1000.
                    const Twips needed = sheet_.leftMargin + bounds.right() + sheet_.rightMargin;
                    sheet_.size.width = std::max(sheet_.size.width, needed);
                }
            }
            ++index;
        }
    }
    return blocks;
}

void Flow::addPage(std::vector<FlowBlock> blocks)
{
    FlowBlock header = blockOfType(blocks, SectionType::PageHeader);
    FlowBlock footer = blockOfType(blocks, SectionType::PageFooter);
    const bool repeats = !passages_.empty() &&
                         std::ranges::equal(header.items, passages_.back().header.items, saysTheSame) &&
                         std::ranges::equal(footer.items, passages_.back().footer.items, saysTheSame);
    if (!repeats)
        passages_.push_back({std::move(header), std::move(footer)});

    std::vector<FlowBlock>& body = passages_.back().body;
    bool startsPage = repeats;
    for (FlowBlock& block : blocks) {
        // The first header of a passage stays in the body as well; a footer is kept only beside
        // it.
        if (block.section == SectionType::PageFooter || (block.section == SectionType::PageHeader && repeats))
            continue;
        // Only the first block that is kept from a page gets the mark, and only if the page goes
        // on with an earlier passage.
        block.startsPage = std::exchange(startsPage, false);
        if (block.startsPage && !body.empty() && std::ranges::any_of(block.items, isContinued))
            join(body.back(), block);
        else
            body.push_back(std::move(block));
    }
}

void Flow::join(FlowBlock& earlier, const FlowBlock& rest)
{
    for (const Placed& placed : rest.items) {
        const auto isBeginning = [&](const Placed& other) {
            return other.item->index() == placed.item->index() && other.bounds.left == placed.bounds.left &&
                   other.bounds.width == placed.bounds.width;
        };
        // The search runs from the back, so a text is added to the latest item of the same kind,
        // left edge and width.
        const auto beginning = std::find_if(earlier.items.rbegin(), earlier.items.rend(), isBeginning);
        // The rest is laid under the earlier block, so that block's height must not be raised
        // before the loop is done.
        const Rect bounds = placed.bounds.movedBy(0, earlier.height);
        // An item that continues nothing, or whose beginning is not found, simply follows as an
        // item of its own.
        if (!isContinued(placed) || beginning == earlier.items.rend()) {
            earlier.items.push_back({bounds, placed.item});
            continue;
        }
        Item& whole = ownCopyOf(*beginning);
        if (const auto* plain = placed.as<TextItem>())
            append(std::get<TextItem>(whole), *plain);
        else
            append(std::get<RichTextItem>(whole), *placed.as<RichTextItem>());
        // The text now reaches to the end of its continuation. If it begins at 1500 in a block of
        // 2000 and goes on for 700 from the top of the rest, its height becomes 2700 - 1500 =
        // 1200.
        beginning->bounds.height = bounds.bottom() - beginning->bounds.top;
    }
    earlier.height = bounded(earlier.height + rest.height);
}

Item& Flow::ownCopyOf(Placed& placed)
{
    // A text that runs over three pages already has its copy at the second join, and that copy is
    // extended. Since placed items point into joinedTexts_, it must not move its elements as it
    // grows.
    const auto own = std::find_if(joinedTexts_.rbegin(), joinedTexts_.rend(),
                                  [&](const Item& item) { return &item == placed.item; });
    Item& copy = own != joinedTexts_.rend() ? *own : joinedTexts_.emplace_back(*placed.item);
    placed.item = &copy;
    return copy;
}

std::vector<TextLine> linesOf(const FlowBlock& block)
{
    std::vector<Placed> texts;
    // The texts are copied, so the narrowing below leaves the block unchanged.
    std::ranges::copy_if(block.items, std::back_inserter(texts), isText);
    std::ranges::stable_sort(texts, {}, [](const Placed& text) { return text.bounds.top; });

    std::vector<TextLine> lines;
    for (const Placed& text : texts) {
        if (lines.empty() || !fitsBeside(lines.back(), text.bounds))
            lines.push_back({text.bounds.top, text.bounds.top});
        lines.back().bottom = std::max(lines.back().bottom, text.bounds.bottom());
        lines.back().texts.push_back(text);
    }
    for (TextLine& line : lines) {
        std::ranges::sort(line.texts, {}, [](const Placed& text) { return text.bounds.left; });
        for (std::size_t next = 1; next < line.texts.size(); ++next) {
            Rect& bounds = line.texts[next - 1].bounds;
            // A text that reaches under its right neighbour is cut at the neighbour's left edge:
            // from 0 with a width of 2000 and a neighbour at 1500, it keeps 1500. fitsBeside holds
            // left edges at least 90 apart, so a cut leaves at least that much.
            bounds.width = std::min(bounds.width, line.texts[next].bounds.left - bounds.left);
        }
    }
    return lines;
}

const Frame& frameOf(const Placed& text)
{
    // The item must be a plain or a rich text, as those from linesOf are; for another kind the
    // second pointer would be null.
    const auto* plain = text.as<TextItem>();
    return plain ? plain->style->frame : text.as<RichTextItem>()->frame;
}

} // namespace qpx::reportkit
