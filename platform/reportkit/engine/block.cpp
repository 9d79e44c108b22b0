/*
 * Decides what a printed section leaves on the paper and cuts it where a page ends. Paginator uses
 * isBlank when it decides whether a block needs a new page, and its place method looks up
 * pageBreak for flowing blocks and calls splitOff with the room left. splitOff sorts the items by
 * position and hands those that the break runs through to a Cutter, which appends to the block's
 * own list or to the remainder's. The remainder is a block of its own and goes through place again
 * on the next page.
 */
#include "platform/reportkit/engine/block.h"

#include <algorithm>

namespace qpx::reportkit {

namespace {

// Joins lambdas into one visitor. A lambda with a named type wins over the generic one, which
// therefore catches only the alternatives that have no lambda of their own.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

bool isBlank(std::string_view text)
{
    return withoutTrailingBlanks(text).empty();
}

/// Whether it is more than its frame.
bool hasContent(const Item& item)
{
    const auto hasText = [](const RichLine& line) {
        return std::ranges::any_of(line.runs, [](const PlacedRun& run) { return !isBlank(run.text); });
    };
    // Lines and shapes fall to the last case and count as no content. splitOff relies on this to
    // drop a remainder that holds nothing but them and empty boxes.
    return std::visit(Overloaded{
                          [](const TextItem& text) { return !isBlank(text.text); },
                          [&](const RichTextItem& text) { return std::ranges::any_of(text.lines, hasText); },
                          [](const PictureItem& picture) { return picture.picture != nullptr; },
                          [](const DrawingItem& drawing) { return drawing.drawing != nullptr; },
                          [](const auto&) { return false; },
                      },
                      item);
}

bool leavesInk(const Item& item)
{
    const auto shows = [](const Frame& frame) {
        // Borders that differ from the default only in colour draw nothing, so the item's own
        // colour is put into the default before the two are compared.
        return frame.background || frame.borders != Borders{.Color = frame.borders.Color};
    };
    return hasContent(item) || std::visit(Overloaded{
                                              [&](const TextItem& text) { return shows(text.style->frame); },
                                              [&](const RichTextItem& text) { return shows(text.frame); },
                                              [&](const PictureItem& picture) { return shows(picture.frame); },
                                              [](const DrawingItem&) { return false; },
                                              [](const auto&) { return true; },
                                          },
                                          item);
}

/// Deals the items that a page break runs through to this page and the next.
class Cutter {
public:
    Cutter(Twips room, bool pageIsEmpty, std::vector<Item>& kept, std::vector<Item>& rest)
        : room_(room), pageIsEmpty_(pageIsEmpty), kept_(kept), rest_(rest)
    {
    }

    void operator()(TextItem& item)
    {
        const Twips lineHeight = lineHeightOf(item.style->characters.font);
        // splitOff passes only items that begin above the break, so the difference is positive and
        // cannot wrap as an unsigned count. With room 2300, a box at 1800 and lines of 200, two
        // lines stay and the rest begins at 2200.
        const std::size_t staying = atLeastOne(item.bounds, (room_ - item.bounds.top) / lineHeight);
        if (staying == 0)
            return move(item);
        if (staying < item.lineCount()) {
            const std::uint32_t cut = item.lines[staying].begin;
            TextItem rest{.bounds = below(item.bounds, static_cast<Twips>(staying) * lineHeight),
                          .style = item.style,
                          .text = item.text.substr(cut),
                          .continued = true};
            // Spans count from the start of the text: after a cut at 22, a line from 22 to 30
            // becomes 0 to 8.
            for (const LineSpan& line : std::span(item.lines).subspan(staying))
                rest.lines.push_back({line.begin - cut, line.end - cut});
            move(rest);
            item.text = item.text.substr(0, cut);
            item.text.shrink_to_fit();
            item.lines = {item.lines.begin(), item.lines.begin() + staying};
            // The value stands for the whole text, so neither part carries it once the text is
            // cut.
            item.value = {};
        }
        keepAboveBreak(item);
    }

    void operator()(RichTextItem& item)
    {
        const auto fits = [&](const RichLine& line) { return item.bounds.top + line.bottom() <= room_; };
        // The search is binary and needs the lines in order of their bottoms.
        const std::size_t staying =
            atLeastOne(item.bounds, std::ranges::partition_point(item.lines, fits) - item.lines.begin());
        // A box without lines is not moved but shortened at the break.
        if (staying == 0 && !item.lines.empty())
            return move(item);
        if (staying < item.lines.size()) {
            auto rest = splitRichText(item, staying);
            move(rest);
        }
        keepAboveBreak(item);
    }

    void operator()(PictureItem& item) { keepOrMoveWhole(item); }
    void operator()(DrawingItem& item) { keepOrMoveWhole(item); }

    /// A line or a shape goes on, but only if something else does.
    void operator()(auto& item)
    {
        auto rest = item;
        rest.bounds = below(item.bounds, room_ - item.bounds.top);
        move(rest);
        keepAboveBreak(item);
    }

private:
    static Rect below(const Rect& bounds, Twips offset)
    {
        return {bounds.left, bounds.top + offset, bounds.width, std::max(0, bounds.height - offset)};
    }

    static RichTextItem splitRichText(RichTextItem& item, std::size_t staying)
    {
        // This is a copy, because the line itself is moved out of item.lines below while its old
        // position is still needed.
        const RichLine first = item.lines[staying];
        // A paragraph's first line may begin after blanks that gave way to its first word.
        const bool midParagraph = staying > 0 && item.lines[staying - 1].paragraph == first.paragraph;
        RichTextItem rest{.bounds = below(item.bounds, first.top),
                          .frame = item.frame,
                          .lines = takeFrom(item.lines, staying),
                          .continued = true,
                          .midParagraph = midParagraph};
        rest.text.paragraphs = takeFrom(item.text.paragraphs, first.paragraph);
        const std::uint32_t cut = midParagraph ? first.begin : 0;
        // Both sides need a paragraph that is cut in its middle. takeFrom has left the item only
        // the paragraphs before it, so the head returns to the index that the kept lines refer to.
        // It must be sliced off before shared is overwritten with the tail.
        if (midParagraph) {
            Paragraph& shared = rest.text.paragraphs.front();
            item.text.paragraphs.push_back(shared.slice(0, cut));
            shared = shared.slice(cut);
        }
        // Positions now count from the first line that moves. If that has paragraph 3, begin 40
        // and top 1200, a line with 3, 75 and 1440 gets 0, 35 and 240. The paragraph changes last,
        // because the test for begin compares its old number.
        for (RichLine& line : rest.lines) {
            line.top -= first.top;
            line.begin -= line.paragraph == first.paragraph ? cut : 0;
            line.paragraph -= first.paragraph;
        }
        return rest;
    }

    template <typename T>
    static std::vector<T> takeFrom(std::vector<T>& values, std::size_t position)
    {
        std::vector<T> taken(std::move_iterator(values.begin() + position), std::move_iterator(values.end()));
        values.resize(position);
        values.shrink_to_fit();
        return taken;
    }

    // splitOff moves a remainder up until its highest item begins at 0, so on the next empty page
    // that item cannot be put off again.
    bool mustStay(const Rect& bounds) const { return pageIsEmpty_ && bounds.top <= 0; }

    std::size_t atLeastOne(const Rect& bounds, std::size_t lines) const
    {
        return mustStay(bounds) ? std::max<std::size_t>(lines, 1) : lines;
    }

    // Sends an item to the next page. Inside this class a plain move means this method, so moving
    // a value is spelled std::move.
    void move(auto& item) { rest_.push_back(std::move(item)); }

    // This comes last for an item, since it changes the height from which the rest's box is
    // computed and then moves the item away.
    void keepAboveBreak(auto& item)
    {
        item.bounds.height = room_ - item.bounds.top;
        kept_.push_back(std::move(item));
    }

    /// One that no page could hold, such as a background, stays and ends at the edge of the paper.
    void keepOrMoveWhole(auto& item)
    {
        // With room 4000 on an empty page, a picture at 300 stays if it is 5000 high, but moves if
        // it is 3800 high. Its bounds are not shortened, unlike those of split items.
        if (mustStay(item.bounds) || (pageIsEmpty_ && item.bounds.height > room_))
            kept_.push_back(std::move(item));
        else
            move(item);
    }

    Twips room_;
    bool pageIsEmpty_;
    std::vector<Item>& kept_;
    std::vector<Item>& rest_;
};

} // namespace

bool Block::isBlank() const
{
    return std::ranges::none_of(items, leavesInk);
}

std::optional<Twips> Block::pageBreak() const
{
    std::optional<Twips> first;
    for (const Item& item : items) {
        const auto* const rich = std::get_if<RichTextItem>(&item);
        if (!rich || rich->lines.empty())
            continue;
        // A text's first line is where the text was placed, or where it goes on after the break.
        const auto before =
            std::adjacent_find(rich->lines.begin(), rich->lines.end(), [&](const auto& previous, const auto& each) {
                return each.paragraph != previous.paragraph && rich->text.paragraphs[each.paragraph].startsPage;
            });
        // Each text offers only its first break, and the highest wins: 2400 and 1800 give 1800.
        // Later ones are found when the remainder is placed. A break at 0 or above is ignored, as
        // it would leave no height for the part that stays.
        if (before != rich->lines.end() && rich->bounds.top + before[1].top > 0)
            first = std::min(first.value_or(maxLength), rich->bounds.top + before[1].top);
    }
    return first;
}

std::optional<Block> Block::splitOff(Twips room, bool pageIsEmpty)
{
    Block rest{.section = section, .flows = flows};
    Cutter cutter(room, pageIsEmpty, items, rest.items);
    // The cutter appends to items itself, so the list is emptied first and the loop runs over its
    // old contents.
    for (Item& item : std::exchange(items, {})) {
        // An item without height right on the break meets both conditions and stays, as this one
        // is tested first.
        if (boundsOf(item).bottom() <= room)
            items.push_back(std::move(item));
        else if (boundsOf(item).top >= room)
            rest.items.push_back(std::move(item));
        else
            std::visit(cutter, item);
    }
    // The block ends at the break even if nothing follows, so blank space below the break is
    // dropped.
    const Twips wholeHeight = std::exchange(height, room);
    if (std::ranges::none_of(rest.items, hasContent))
        return std::nullopt;

    // The rest keeps its arrangement, and begins with whatever was left highest.
    Twips top = maxLength;
    for (const Item& item : rest.items)
        top = std::min(top, boundsOf(item).top);
    for (Item& item : rest.items)
        boundsOf(item).top -= top;
    // If a block 3000 high is cut at 2000 and the remaining items begin at 2200 and 2500, they
    // move to 0 and 300 in a block 800 high.
    rest.height = wholeHeight - top;
    return rest;
}

} // namespace qpx::reportkit
