/*
 * Joins the cells and selection of Model to a View, the widget that the constructor makes as this
 * control's peer and viewOf() finds again. Model and Control report changes through changed(),
 * resized() and appearanceChanged(), which pass them on to the view once scrolling and default
 * sizes are settled.
 */
#include "platform/grid/flex_grid.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/grid/qt/view.h"

#include <QFontMetricsF>

#include <cmath>

namespace qpx::grid {
namespace {

View& viewOf(const FlexGrid& grid)
{
    return forms::widgetOf<View>(grid);
}

} // namespace

FlexGrid::FlexGrid() : Control(forms::makePeer<View>(*this), Color::WindowBackground) {}

bool FlexGrid::Redraw() const
{
    return !viewOf(*this).frozen();
}

void FlexGrid::setRedraw(bool redraw)
{
    viewOf(*this).setFrozen(!redraw);
}

int FlexGrid::MouseRow() const
{
    return viewOf(*this).cellNearPointer().row;
}

int FlexGrid::MouseCol() const
{
    return viewOf(*this).cellNearPointer().col;
}

void FlexGrid::setDragMode(Dragging mode)
{
    // The enumeration can carry any number of its underlying type, so a stray one is refused
    // before it is stored.
    if (mode != Dragging::Manual && mode != Dragging::Automatic)
        throw Error(ErrorCode::InvalidPropertyValue);
    dragMode_ = mode;
}

void FlexGrid::OLEDrag()
{
    viewOf(*this).startDataDrag();
}

void FlexGrid::completeReading(forms::Reading& reading) const
{
    // Text() needs a valid current cell, which a grid without rows or columns doesn't have.
    if (Rows() > 0 && Cols() > 0)
        reading.text = Text();
    auto& cells = reading.cells.emplace(Rows());
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col < Cols(); ++col)
            cells[row].push_back(TextMatrix(row, col));
    }
}

std::optional<forms::Point> FlexGrid::pointOfCell(Cell cell)
{
    if (!rowAxis().has(cell.row) || !colAxis().has(cell.col))
        return std::nullopt;
    // Scrolling moves the cells, so the middle is measured only afterwards.
    reveal(cell);
    return viewOf(*this).middleOf(cell);
}

Twips FlexGrid::headingWidth(const std::string& text) const
{
    const qreal pixels = QFontMetricsF(forms::toQFont(font())).horizontalAdvance(forms::toQString(text));
    // Limits the width before the cast, since converting a qreal beyond the range of int is
    // undefined. Rounding up turns 40.2 pixels into 41.
    constexpr qreal widest = 1e6;
    return forms::toTwips(static_cast<int>(std::ceil(std::min(pixels, widest))));
}

void FlexGrid::changed()
{
    viewOf(*this).invalidate();
}

void FlexGrid::resized()
{
    settleScrolling();
    changed();
}

void FlexGrid::appearanceChanged()
{
    suitFont(font());
    changed();
}

} // namespace qpx::grid
