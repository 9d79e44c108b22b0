/*
 * Sizes lines, works out the room that the border and scroll bars leave, and moves the scrolled
 * position. The scrolling and visibility methods measure against the size that viewport() computes
 * afresh at each call. setTopRow, setLeftCol and reveal all go through scrollTo, which reports the
 * change and raises Scroll if the top left cell moved. settleScrolling adjusts the position
 * without doing either.
 */
#include "platform/grid/model.h"

#include "platform/grid/merging.h"

#include <cmath>

// Sizes, positions and scrolling.

namespace qpx::grid {
namespace {

Twips borderOf(const Style& style)
{
    if (style.BorderStyle == Border::None)
        return 0;
    return forms::toTwips(style.Appearance == Look::ThreeD ? 2 : 1);
}

bool shows(const Axis& axis, int line, Twips room)
{
    // Called for the check alone: the search below would merely answer false for a line that does
    // not exist.
    axis.checked(line);
    return std::ranges::any_of(axis.placements(room), [line](const Placement& placed) { return placed.line == line; });
}

} // namespace

void Model::suitFont(const forms::Font& font)
{
    // From the size alone, so that layouts do not depend on the installed fonts: 240 by 960 at 8.25 points.
    constexpr double lineSpacing = 1.2;
    constexpr Twips margins = 45;
    constexpr int columnsToRows = 4;
    const auto textHeight = static_cast<Twips>(std::lround(font.size * forms::twipsPerPoint * lineSpacing));
    // Going through whole pixels drops the odd twips: 8.25 points make 198 twips of text, which
    // become 13 pixels or 195 twips, and the margins bring the row to 240.
    const Twips height = forms::toTwips(forms::toPixels(textHeight)) + margins;
    rows_.setStandardSize(height);
    cols_.setStandardSize(height * columnsToRows);
}

void Model::setRowHeight(int row, Twips height)
{
    rows_.setSize(row, height);
    changed();
}

void Model::setColWidth(int col, Twips width)
{
    cols_.setSize(col, width);
    changed();
}

void Model::setRowHeightMin(Twips height)
{
    rows_.setMinimumSize(height);
    changed();
}

void Model::setMergeRow(int row, bool merges)
{
    rows_.setMerges(row, merges);
    changed();
}

void Model::setMergeCol(int col, bool merges)
{
    cols_.setMerges(col, merges);
    changed();
}

Viewport Model::viewport() const
{
    const Twips border = borderOf(style_);
    const forms::Size outer = outerSize();
    Viewport view{border, {outer.width - 2 * border, outer.height - 2 * border}};
    // A grid as low as a single row is a strip of headings, which a bar would cover.
    const bool roomForBars = std::min(view.size.width, view.size.height) > 2 * scrollBarThickness;
    const auto needsBar = [&](Bars bar, const Axis& axis, Twips room) {
        return roomForBars && (style_.ScrollBars == bar || style_.ScrollBars == Bars::Both) && !axis.fits(room);
    };
    // Either bar takes room that may call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        // If the columns only just fit and the rows do not, the vertical bar narrows the room and
        // the horizontal bar follows in the same pass. The second pass is for the opposite case,
        // where the horizontal bar calls for the vertical one.
        if (!view.verticalBar && needsBar(Bars::Vertical, rows_, view.size.height)) {
            view.verticalBar = true;
            view.size.width -= scrollBarThickness;
        }
        if (!view.horizontalBar && needsBar(Bars::Horizontal, cols_, view.size.width)) {
            view.horizontalBar = true;
            view.size.height -= scrollBarThickness;
        }
    }
    // A grid smaller than its own borders would otherwise have a negative size.
    view.size = {std::max(view.size.width, 0), std::max(view.size.height, 0)};
    // From right to left the vertical bar stands on the left, and the cells begin after it.
    view.origin = {border + (style_.RightToLeft && view.verticalBar ? scrollBarThickness : 0), border};
    return view;
}

void Model::setTopRow(int row)
{
    if (!rows_.scrollingLines().contains(row))
        throw errorFor(Fault::BadRow);
    scrollTo({row, LeftCol()});
}

void Model::setLeftCol(int col)
{
    if (!cols_.scrollingLines().contains(col))
        throw errorFor(Fault::BadCol);
    scrollTo({TopRow(), col});
}

void Model::scrollTo(Cell topLeft)
{
    // Kept so that the event depends on where the axes end up, not on the line that was asked for.
    // Scrolling to the present position raises nothing.
    const Cell before{TopRow(), LeftCol()};
    const forms::Size room = viewport().size;
    rows_.scrollTo(topLeft.row, room.height);
    cols_.scrollTo(topLeft.col, room.width);
    // Comes before the event, so that a handler finds the change already reported.
    changed();
    if (before != Cell{TopRow(), LeftCol()})
        Scroll();
}

void Model::reveal(Cell cell)
{
    const forms::Size room = viewport().size;
    scrollTo({rows_.startToReveal(cell.row, room.height), cols_.startToReveal(cell.col, room.width)});
}

void Model::settleScrolling()
{
    // At the first scrolling cell there is nothing to settle, and the viewport need not be worked
    // out.
    if (TopRow() == FixedRows() && LeftCol() == FixedCols())
        return;
    const forms::Size room = viewport().size;
    // Each axis is given its own present line again, with the room as it is now.
    rows_.scrollTo(TopRow(), room.height);
    cols_.scrollTo(LeftCol(), room.width);
}

bool Model::RowIsVisible(int row) const
{
    return shows(rows_, row, viewport().size.height);
}

bool Model::ColIsVisible(int col) const
{
    return shows(cols_, col, viewport().size.width);
}

forms::Rect Model::cellBounds() const
{
    // The merged block is looked for in the whole grid, not just in the part on view.
    const Block block = mergedBlock(*this, checkedCurrent(), {{0, Rows() - 1}, {0, Cols() - 1}});
    return {ColPos(block.cols.first), RowPos(block.rows.first), cols_.length(block.cols), rows_.length(block.rows)};
}

} // namespace qpx::grid
