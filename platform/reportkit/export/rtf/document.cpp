/*
 * Writes report pages as one RTF document whose text a word processor can flow and edit. The
 * flow's passages become sections, and their blocks turn into lone paragraphs, table rows and
 * floating graphics, all appended to one Markup. Body, headers and footers share the cursor
 * ahead_: what is written moves it down, and the end of a block takes the block's height off
 * again, so that a shortfall or an overrun carries into the next block. finishText resets it
 * between texts.
 */
#include "platform/reportkit/export/export_filter.h"
#include "platform/reportkit/export/rtf/graphics.h"

#include <ranges>

namespace qpx::reportkit {
namespace {

/// Word takes no more cells in a row. What stands beyond them goes into a further row.
constexpr std::size_t maxCellsInRow = 63;
/// A gap below a row that is no larger than this becomes part of the row, so that a list stays one table.
constexpr Twips rowGapTolerance = 180;
/// The least that a paragraph which only holds a place takes up.
constexpr Twips thinnestParagraph = 20;
/// A word processor's lines may run a little longer and taller than ours. This is taken off the bottom margin for them.
constexpr Twips slack = 120;

std::string_view wordFor(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Right: return "\\qr";
    case TextAlignment::Center: return "\\qc";
    case TextAlignment::Justified: return "\\qj";
    default: return "";
    }
}

std::string_view wordFor(TextAnchor anchor)
{
    return anchor == TextAnchor::Middle ? "\\clvertalc" : anchor == TextAnchor::Bottom ? "\\clvertalb" : "";
}

/// How much of its box a text fills.
Twips textHeightOf(const Placed& text)
{
    if (const auto* plain = text.as<TextItem>()) {
        // A text placed taller than its own item was joined across a page break, and counts as
        // filling its whole box.
        const bool wasJoined = text.bounds.height > plain->bounds.height;
        return wasJoined ? text.bounds.height
                         : bounded(std::int64_t{lineHeightOf(plain->style->characters.font)} * plain->lineCount());
    }
    const auto& rich = *text.as<RichTextItem>();
    // What joining added to the box is added to the end of the last line: with that line ending at
    // 500 and a box grown from 600 to 900, the text is 800 high.
    return bounded((rich.lines.empty() ? 0 : rich.lines.back().bottom()) + text.bounds.height - rich.bounds.height);
}

/// A text that stands alone and has no frame needs no table.
bool isParagraph(const TextLine& line)
{
    return line.texts.size() == 1 && frameOf(line.texts.front()) == Frame();
}

/// What the paragraphs of one text have in common.
struct Surroundings {
    bool inTable = false;
    Twips leftIndent = 0;
    Twips rightIndent = 0;
    Twips spaceBefore = 0;
};

class RtfWriter {
public:
    // Finds the right edge that table rows are filled out to before anything is written, since the
    // first row already needs it.
    explicit RtfWriter(const Flow& flow) : flow_(flow), sheet_(flow.sheet())
    {
        flow.forEachLine([&](const TextLine& line, SectionType) {
            if (!isParagraph(line))
                tableRight_ = std::max(tableRight_, line.texts.back().bounds.right());
        });
    }

    std::string write()
    {
        markup_.word("paperw", sheet_.size.width).word("paperh", sheet_.size.height);
        markup_.word("margl", sheet_.leftMargin).word("margr", sheet_.rightMargin).word("margt", sheet_.topMargin);
        markup_.word("margb", std::max(0, sheet_.bottomMargin - slack));
        markup_.raw(sheet_.size.width > sheet_.size.height ? "\\landscape\\viewkind1\n" : "\\viewkind1\n");
        for (const Passage& passage : flow_.passages()) {
            if (&passage != &flow_.passages().front())
                markup_.raw("\\sect");
            writePassage(passage);
        }
        return markup_.finish();
    }

private:
    /// The first page's header is part of the body, so that page has an empty one of its own.
    void writePassage(const Passage& passage)
    {
        markup_.raw("\\sectd").word("headery", sheet_.topMargin);
        markup_.word("footery", std::max(0, sheet_.bottomMargin - slack));
        // A section that names no header or footer takes over the previous one's, so with several
        // passages each writes its own, even if empty.
        if (passage.header.height > 0 || flow_.passages().size() > 1) {
            markup_.raw("\\titlepg\n");
            writeMargin("headerf", {});
            writeMargin("header", passage.header);
            writeMargin("footerf", passage.footer);
        }
        if (!passage.footer.items.empty() || flow_.passages().size() > 1)
            writeMargin("footer", passage.footer);

        for (const FlowBlock& block : passage.body) {
            // Lists flow freely. A form, a label or a letter that began a page still does.
            writeBlock(block, block.startsPage && block.height > sheet_.printable().height / 2);
        }
        finishText();
    }

    // Fills the block up to its full height: after writeBlock a negative ahead_ is what is
    // missing, so -200 gives a space of 200. That paragraph also clears afterTable_, so that
    // finishText writes nothing outside the braces and only resets ahead_.
    void writeMargin(std::string_view destination, const FlowBlock& block)
    {
        markup_.raw("{\\").raw(destination);
        writeBlock(block, false);
        writeSpace(std::max(thinnestParagraph, -ahead_));
        markup_.raw("}\n");
        finishText();
    }

    /// A table cannot be the last thing in a text.
    void finishText()
    {
        if (afterTable_)
            writeSpace(thinnestParagraph);
        ahead_ = 0;
    }

    // On entry ahead_ holds what the previous block left over: below zero if it ended short, above
    // zero if it ran over.
    void writeBlock(const FlowBlock& block, bool onNewPage)
    {
        if (onNewPage)
            ahead_ = 0;
        if (onNewPage || std::ranges::any_of(block.items, rtf::isGraphic)) {
            moveDownTo(0);
            // beginSpace moves ahead_ on, so the paragraph's own top is kept first. Graphics are
            // measured from it: if the previous block ran over by 50, one at 200 goes 150 below
            // the paragraph.
            const Twips anchorTop = ahead_;
            beginSpace(thinnestParagraph).raw(onNewPage ? "\\keepn\\pagebb " : "\\keepn ");
            for (const Placed& graphic : block.items | std::views::filter(rtf::isGraphic))
                rtf::writeGraphic(markup_, {graphic.bounds.movedBy(0, -anchorTop), graphic.item});
            markup_.raw("\\par\n");
        }

        const std::vector<TextLine> lines = linesOf(block);
        // The last line looks ahead to where the first line would stand if the same block came
        // again. In a block 300 high with one line from 20 to 260 that is 320, so the gap of 60
        // joins the row. The row ends at 320, and once 300 is taken off, the next such block finds
        // ahead_ at 20 and adds its row with no space between.
        for (std::size_t index = 0; index < lines.size(); ++index)
            writeLine(lines[index], index + 1 < lines.size() ? lines[index + 1].top : block.height + lines[0].top);
        advance(-block.height);
    }

    void writeLine(const TextLine& line, Twips nextTop)
    {
        if (isParagraph(line)) {
            const Placed& first = line.texts.front();
            const Twips gap = std::max(0, line.top - ahead_);
            writeText(first, {false, first.bounds.left, sheet_.printable().width - first.bounds.right(), gap});
            advance(gap + textHeightOf(first));
            afterTable_ = false;
            return;
        }

        moveDownTo(line.top);
        const Twips bottom = nextTop - line.bottom <= rowGapTolerance ? nextTop : line.bottom;
        // Each row takes at least one text, so the loop ends. Further rows start at or below the
        // line's bottom, so their texts alone set their height.
        for (std::span texts = line.texts; !texts.empty();)
            texts = texts.subspan(writeRow(texts, line.top, bottom));
    }

    /// Returns how many of the texts the row holds. A gap between two texts takes a cell too.
    std::size_t writeRow(std::span<const Placed> texts, Twips top, Twips bottom)
    {
        std::vector<std::pair<const Placed*, Twips>> cells;
        std::size_t count = 0;
        Twips height = bottom - ahead_;
        // One round may add a gap and a text, and a filler may follow the last: from 60 cells the
        // row can reach 63, from 61 it could go beyond.
        for (; count < texts.size() && cells.size() + 3 <= maxCellsInRow; ++count) {
            const Placed& text = texts[count];
            // The first text needs no gap cell, as the row itself starts at its left edge.
            if (count > 0 && text.bounds.left > cells.back().second)
                cells.emplace_back(nullptr, text.bounds.left);
            cells.emplace_back(&text, text.bounds.right());
            height = std::max(height, text.bounds.top - top + textHeightOf(text));
        }
        // Some word processors would stretch the last cell of a short row, and its figure would change columns.
        if (cells.back().second < tableRight_)
            cells.emplace_back(nullptr, tableRight_);

        markup_.raw("\\trowd\\trgaph0").word("trleft", texts.front().bounds.left);
        markup_.word("trrh", height - borderHeightOf(texts.front()));
        // Cells are declared first and filled afterwards. Both loops must run over the same list,
        // as contents match declarations by position alone.
        for (const auto& [text, right] : cells) {
            if (text)
                writeCellFormat(*text);
            markup_.word("cellx", right);
        }
        for (const auto& [text, right] : cells) {
            if (text)
                writeText(*text, {true, frameOf(*text).padding(), 0, text->bounds.top - top});
            else
                markup_.raw("\\pard\\intbl\\plain\\fs2\\cell");
        }
        markup_.raw("\\row\n");
        advance(height);
        afterTable_ = true;
        return count;
    }

    static constexpr Twips borderWidth = 10;

    static Twips borderHeightOf(const Placed& text)
    {
        return frameOf(text).borders.TopStyle == PenStyle::None ? 0 : borderWidth;
    }

    void writeCellFormat(const Placed& text)
    {
        const auto& [background, borders] = frameOf(text);
        if (const auto* plain = text.as<TextItem>())
            markup_.raw(wordFor(plain->style->anchor));
        const std::pair<std::string_view, PenStyle> sides[] = {{"\\clbrdrt", borders.TopStyle},
                                                               {"\\clbrdrl", borders.LeftStyle},
                                                               {"\\clbrdrb", borders.BottomStyle},
                                                               {"\\clbrdrr", borders.RightStyle}};
        for (const auto& [side, style] : sides) {
            if (style == PenStyle::None)
                continue;
            markup_.raw(side).raw(style == PenStyle::Solid    ? "\\brdrs"
                                  : style == PenStyle::Dashed ? "\\brdrdash"
                                                              : "\\brdrdot");
            markup_.word("brdrw", borderWidth);
            if (borders.Color != Color::Black)
                markup_.color("brdrcf", borders.Color);
        }
        if (background && background != Color::White)
            markup_.color("clcbpat", *background);
    }

    void writeText(const Placed& text, Surroundings surroundings)
    {
        if (const auto* plain = text.as<TextItem>()) {
            const TextStyle& style = *plain->style;
            beginParagraph({.alignment = style.alignment}, surroundings).style(style.characters);
            if (style.isPageNumber)
                markup_.raw("{\\field{\\*\\fldinst PAGE}{\\fldrslt ").text(plain->text).raw("}}");
            else
                markup_.text(plain->text);
        } else {
            writeParagraphs(text.as<RichTextItem>()->text.paragraphs, surroundings);
        }
        markup_.raw(surroundings.inTable ? "\\cell\n" : "\\par\n");
    }

    /// Leaves the last paragraph open.
    void writeParagraphs(const std::vector<Paragraph>& paragraphs, Surroundings surroundings)
    {
        if (paragraphs.empty())
            beginParagraph({}, surroundings);
        for (const Paragraph& paragraph : paragraphs) {
            const bool isFirst = &paragraph == &paragraphs.front();
            if (!isFirst)
                markup_.raw("\\par\n");
            beginParagraph(paragraph, surroundings).raw(paragraph.startsPage && !isFirst ? "\\pagebb " : "");
            for (const TextRun& run : paragraph.runs)
                markup_.style(run.style).text(run.text);
            // The space above belongs to the whole text, so only its first paragraph gets it. The
            // caller's copy is untouched.
            surroundings.spaceBefore = 0;
        }
    }

    // \pard clears what the last paragraph set, so zero lengths can stay out.
    rtf::Markup& beginParagraph(const Paragraph& paragraph, const Surroundings& surroundings)
    {
        markup_.raw(surroundings.inTable ? "\\pard\\intbl" : "\\pard").raw(wordFor(paragraph.alignment));
        const std::pair<std::string_view, Twips> lengths[] = {{"li", surroundings.leftIndent + paragraph.leftIndent},
                                                              {"ri", surroundings.rightIndent + paragraph.rightIndent},
                                                              {"fi", paragraph.firstIndent},
                                                              {"sb", surroundings.spaceBefore + paragraph.spaceBefore},
                                                              {"sa", paragraph.spaceAfter}};
        for (const auto& [name, length] : lengths) {
            if (length != 0)
                markup_.word(name, length);
        }
        // Tab stops count from the text's left edge but \tx from the margin or cell, so the indent
        // is added: a stop at 500 in a text indented by 200 goes to 700.
        for (const Twips stop : paragraph.tabStops)
            markup_.word("tx", surroundings.leftIndent + stop);
        return markup_;
    }

    void advance(Twips distance) { ahead_ = bounded(ahead_ + distance); }

    // A step below 20 is not written but stays in ahead_, and a row that follows makes up for it
    // in its height.
    void moveDownTo(Twips top)
    {
        if (top - ahead_ >= thinnestParagraph)
            writeSpace(top - ahead_);
    }

    void writeSpace(Twips height) { beginSpace(height).raw("\\par\n"); }

    // Opens a paragraph of exactly this height, as a negative \sl is not a minimum. The height
    // must be above zero, because \sl0 means automatic. It counts at once, before the caller
    // closes the paragraph.
    rtf::Markup& beginSpace(Twips height)
    {
        advance(height);
        afterTable_ = false;
        return markup_.raw("\\pard\\plain\\fs2").word("sl", -height).raw("\\slmult0");
    }

    const Flow& flow_;
    const Sheet& sheet_;
    rtf::Markup markup_;
    Twips tableRight_ = 0;
    /// How far below the top of the current block the next thing would land.
    Twips ahead_ = 0;
    bool afterTable_ = false;
};

} // namespace

std::string toRtf(std::span<const Page> pages)
{
    // The flow is a temporary that lasts until the end of this expression. The writer only refers
    // to it, so it must not be kept any longer.
    return RtfWriter(Flow(pages)).write();
}

} // namespace qpx::reportkit
