/*
 * Draws the grid in one pass: the border, the background, then block by block the fill, lines,
 * text and focus mark. The viewport, the lines on view and the selection are gathered once in the
 * constructor, and the drawing steps share them. Sizes come in twips and go through dots() to
 * become device pixels. paint() first cancels the device's scale, draws the border in the grid's
 * own coordinates, and then moves the origin to the cells and clips to them.
 */
#include "platform/grid/qt/painter.h"

#include "platform/automation/text.h"
#include "platform/forms/qt/conversions.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/merging.h"
#include "platform/grid/navigation.h"

#include <QPainter>

#include <cmath>

namespace qpx::grid {
namespace {

using forms::toQColor;

constexpr Twips textMarginAcross = 45;
constexpr Twips textMarginDown = 15;
/// A cell is laid out no further than this beyond the window, where Qt's text coordinates would overflow.
constexpr Twips longestOverhang = 150'000;

bool startsLikeNumber(std::string_view text)
{
    // Skips signs, blanks, a currency sign and an opening bracket: "-$12" and "(3.50)" start like
    // numbers, "A1" does not. Text made up of nothing else does not count as a number.
    const auto start = text.find_first_not_of(" +-.$(");
    return start != std::string_view::npos && text::isDigit(text[start]);
}

Qt::Alignment toQtAlignment(Alignment alignment, std::string_view text)
{
    // General has no place in the two tables below, so it must be replaced before they are
    // indexed.
    if (alignment == Alignment::General)
        alignment = startsLikeNumber(text) ? Alignment::RightCenter : Alignment::LeftCenter;
    constexpr Qt::AlignmentFlag across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::AlignmentFlag down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const int code = static_cast<int>(alignment);
    // The codes run down each column in threes: code 5 gives across 1 and down 2, which is centred
    // at the bottom.
    return across[code / 3] | down[code % 3];
}

/// The stretch of the window that these lines take up. At least one of them is on view.
std::pair<Twips, Twips> extentOf(const std::vector<Placement>& placements, Span lines, Twips room)
{
    const auto first = std::ranges::lower_bound(placements, lines.first, {}, &Placement::line);
    const auto last = std::prev(std::ranges::upper_bound(placements, lines.last, {}, &Placement::line));
    return {first->start, static_cast<Twips>(std::min<std::int64_t>(last->end, std::int64_t{room} + longestOverhang))};
}

struct Colors {
    Color back;
    Color fore;
};

/// Works in the device's own pixels, so that every line is equally thick at any scale.
class GridPainter {
public:
    GridPainter(QPainter& painter, const FlexGrid& grid)
        : painter_(painter),
          grid_(grid),
          style_(grid.style()),
          view_(grid.viewport()),
          scale_(painter.device()->devicePixelRatioF()),
          hairline_(std::max(static_cast<int>(scale_), 1)),
          rows_(grid.rowAxis().placements(view_.size.height)),
          cols_(grid.colAxis().placements(view_.size.width)),
          focused_(grid.hasFocus())
    {
        // Widened in the same way as a selection made by the user, so that whole rows or columns
        // are highlighted when the mode asks for them.
        const Selection shown = widened(grid, {grid.currentCell(), grid.selectionEnd()}, sweepOf(grid));
        selection_ = Block::between(shown.current, shown.end);
    }

    void paint()
    {
        // Cancels the scale Qt applies, so that one unit is one device pixel. From here on, twips
        // must pass through dots().
        painter_.scale(1 / scale_, 1 / scale_);
        painter_.setLayoutDirection(style_.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Drawn before the clip is set, because the border lies outside the cells' window.
        paintBorder({0, 0, dots(grid_.width()), dots(grid_.height())});

        painter_.translate(dots(view_.origin.x), dots(view_.origin.y));
        const QRect window(0, 0, dots(view_.size.width), dots(view_.size.height));
        painter_.setClipRect(window);
        painter_.fillRect(window, toQColor(style_.BackColorBkg));
        paintCells();
    }

private:
    // At 15 twips a pixel and a scale of 1.5, 45 twips are 4.5 dots and round to 5.
    int dots(Twips length) const { return static_cast<int>(std::lround(length * scale_ / forms::twipsPerPixel)); }
    bool isFixed(Cell cell) const { return cell.row < grid_.FixedRows() || cell.col < grid_.FixedCols(); }

    void paintTopLeftEdges(const QRect& rect, int width, Color color)
    {
        // The intersection keeps a line that is thicker than the cell from running into its
        // neighbours.
        painter_.fillRect(QRect(rect.topLeft(), QSize(rect.width(), width)) & rect, toQColor(color));
        painter_.fillRect(QRect(rect.topLeft(), QSize(width, rect.height())) & rect, toQColor(color));
    }

    void paintBottomRightEdges(const QRect& rect, int width, Color color)
    {
        painter_.fillRect(rect.adjusted(0, rect.height() - width, 0, 0) & rect, toQColor(color));
        painter_.fillRect(rect.adjusted(rect.width() - width, 0, 0, 0) & rect, toQColor(color));
    }

    void paintBorder(const QRect& outer)
    {
        // Also covers the strips set aside for scroll bars, which the window's own fill does not
        // reach.
        painter_.fillRect(outer, toQColor(Color::ButtonFace));
        const int width = dots(view_.border);
        const bool sunken = style_.Appearance == Look::ThreeD;
        // With a sunken border two dots wide, the bottom and right get one light dot. The top and
        // left get two dark ones, and the outer of these is then painted over with the shadow
        // colour.
        paintBottomRightEdges(outer, sunken ? width / 2 : width, sunken ? Color::ButtonHighlight : Color::Black);
        paintTopLeftEdges(outer, width, sunken ? forms::rgb(105, 105, 105) : Color::Black);
        if (sunken)
            paintTopLeftEdges(outer, width / 2, Color::ButtonShadow);
    }

    void paintCells()
    {
        std::vector<Block> merged;
        for (const Placement& row : rows_) {
            // Rows come in ascending order, so a block that ends above this one cannot hold any
            // further cell.
            std::erase_if(merged, [&](const Block& block) { return block.rows.last < row.line; });
            for (const Placement& col : cols_) {
                const Cell cell{row.line, col.line};
                // The cell was painted with the block it belongs to, and painting it again would
                // cover the merged text.
                if (std::ranges::any_of(merged, [&](const Block& block) { return block.contains(cell); }))
                    continue;
                const Block block = mergedBlock(grid_, cell, onViewAround(cell));
                // A single cell need not be remembered, since the loops do not come back to it.
                if (block != Block::between(cell, cell))
                    merged.push_back(block);
                paintBlock(cell, block);
            }
        }
    }

    /// Merging stops at the window's edges, which keeps a long run's text in sight.
    Block onViewAround(Cell cell) const
    {
        return {{cell.row < grid_.FixedRows() ? 0 : grid_.TopRow(), rows_.back().line},
                {cell.col < grid_.FixedCols() ? 0 : grid_.LeftCol(), cols_.back().line}};
    }

    QRect rectOf(Block block) const
    {
        const auto [left, right] = extentOf(cols_, block.cols, view_.size.width);
        const auto [top, bottom] = extentOf(rows_, block.rows, view_.size.height);
        // From right to left, places are counted from the right edge: in a window 300 dots wide, a
        // cell from 0 to 100 is drawn at 200.
        const int x = style_.RightToLeft ? dots(view_.size.width) - dots(right) : dots(left);
        // The edges are rounded first and then subtracted, so neighbouring cells meet without a
        // gap or an overlap.
        return {x, dots(top), dots(right) - dots(left), dots(bottom) - dots(top)};
    }

    void paintBlock(Cell cell, Block block)
    {
        // Any part of a merged block may be the current cell, and the whole block is then drawn as
        // current.
        const bool current = !isFixed(cell) && block.contains(grid_.currentCell());
        const bool marked = current && focused_ && style_.FocusRect != FocusMark::None;
        // The focus mark stands on the cell's own colours, unless whole lines are being selected.
        const bool spared = marked && style_.SelectionMode == Selecting::Free;
        const Colors colors = colorsOf(cell, (current || selection_.contains(block)) && !spared);

        const QRect rect = rectOf(block);
        painter_.fillRect(rect, toQColor(colors.back));
        // The text and the focus mark get only what the lines leave, so they do not cover them.
        const QRect inside = paintLines(rect, isFixed(cell));
        paintText(cell, inside, colors.fore);
        if (marked)
            paintFocusMark(inside, colors.fore);
    }

    Colors colorsOf(Cell cell, bool selected) const
    {
        const bool highlights =
            style_.HighLight == Highlighting::Always || (style_.HighLight == Highlighting::WithFocus && focused_);
        // Headings and disabled grids do not show the selection.
        if (selected && highlights && grid_.enabled() && !isFixed(cell))
            return {style_.BackColorSel, style_.ForeColorSel};

        const Colors plain = isFixed(cell) ? Colors{style_.BackColorFixed, style_.ForeColorFixed}
                                           : Colors{grid_.backColor(), grid_.foreColor()};
        const CellFormat& format = grid_.formatAt(cell);
        // Black counts as no colour of the cell's own, so it gives way to the colour of the
        // headings or the grid.
        const auto ownOr = [](Color own, Color other) { return own == Color::Black ? other : own; };
        // In a disabled grid the text is grey whatever the cell's own colour, while its background
        // stays.
        return {ownOr(format.backColor, plain.back),
                grid_.enabled() ? ownOr(format.foreColor, plain.fore) : Color::GrayText};
    }

    /// Returns what the lines leave of the cell.
    QRect paintLines(const QRect& rect, bool fixed)
    {
        const Lines lines = fixed ? style_.GridLinesFixed : style_.GridLines;
        const Color color = fixed ? style_.GridColorFixed : style_.GridColor;
        // A width of 0 makes the edge painting below draw nothing and leaves the whole cell to the
        // text.
        const int width = lines == Lines::None ? 0 : style_.GridLineWidth * hairline_;
        if (lines == Lines::Inset || lines == Lines::Raised)
            paintTopLeftEdges(rect, hairline_, lines == Lines::Inset ? Color::ButtonHighlight : color);
        paintBottomRightEdges(rect, width, lines == Lines::Raised ? Color::ButtonHighlight : color);
        // Only the right and bottom lines are taken off. The hairline that Inset and Raised add at
        // the top and left stays within the returned area.
        return rect.adjusted(0, 0, -width, -width);
    }

    QFont fontOf(const CellFormat& format) const
    {
        // The painter's own scale has been cancelled, so the font must carry it: at 1.5, 96 dots
        // an inch become 144.
        const auto dotsPerInch = static_cast<int>(std::lround(forms::pixelsPerInch * scale_));
        QFont font = forms::toQFont(format.appliedTo(grid_.font()), dotsPerInch);
        // A width of 0 leaves the font as wide as it naturally is.
        if (const float points = format.fontWidth.value_or(style_.FontWidth); points > 0) {
            constexpr double mostStretch = 4000;
            // The stretch is a percentage of the natural width: 6 points at 96 dots an inch are 8
            // dots, and a font that averages 6 dots is stretched to 133.
            const double wanted = points * forms::twipsPerPoint / forms::twipsPerInch * dotsPerInch;
            // The lower limit keeps the division below from a zero width.
            const double natural = std::max(QFontMetricsF(font).averageCharWidth(), 1.0);
            font.setStretch(static_cast<int>(std::clamp(100 * wanted / natural, 1.0, mostStretch)));
        }
        return font;
    }

    /// Text that does not fit loses its end whatever its alignment, so that an amount never loses its first digits.
    int textFlags(Qt::Alignment alignment, const QString& text, const QRect& box) const
    {
        // Qt is not asked to clip, because paintText sets its own clip to the inside of the cell.
        const int layout = Qt::TextDontClip | (style_.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Measured with the painter's present font, so the cell's font must have been set already.
        const QSize needed = painter_.fontMetrics().boundingRect(box, layout, text).size();
        // AlignAbsolute stops a right-to-left painter from swapping the sides, so the text's own
        // direction decides which end is kept.
        if (needed.width() > box.width())
            alignment = (alignment & Qt::AlignVertical_Mask) | Qt::AlignAbsolute |
                        (text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
        // Wrapped text that is too tall keeps its first lines.
        if (style_.WordWrap && needed.height() > box.height())
            alignment = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        return layout | alignment.toInt();
    }

    void paintText(Cell cell, const QRect& inside, Color color)
    {
        const std::string& text = grid_.TextMatrix(cell.row, cell.col);
        if (text.empty() || inside.isEmpty())
            return;
        const CellFormat& format = grid_.formatAt(cell);
        // Cells that share a format object share the font, which is built again only when the
        // address changes. The pointer is not kept beyond one paint.
        if (&format != formatInUse_) {
            painter_.setFont(fontOf(format));
            formatInUse_ = &format;
        }

        // There is no margin at the bottom.
        const QRect box = inside - QMargins(dots(textMarginAcross), dots(textMarginDown), dots(textMarginAcross), 0);
        // The pairs have to go first, or each would turn into two line breaks.
        const QString shown = forms::toQString(text).replace("\r\n", "\n").replace('\r', '\n');
        const int flags = textFlags(toQtAlignment(grid_.alignmentAt(cell), text), shown, box);
        const auto draw = [&](int offset, Color ink) {
            painter_.setPen(toQColor(ink));
            painter_.drawText(box.translated(offset * hairline_, offset * hairline_), flags, shown);
        };

        // The font was set before this, so restore() takes back the pen and the clip but leaves
        // the font for the next cell.
        painter_.save();
        painter_.setClipRect(inside, Qt::IntersectClip);
        const Lettering lettering = isFixed(cell) ? style_.TextStyleFixed : style_.TextStyle;
        // White letters would only blur into their own highlight.
        if (lettering != Lettering::Flat && forms::toRgb(color) != forms::toRgb(Color::ButtonHighlight)) {
            // Raised letters have their light copy one hairline up and to the left, inset ones
            // down and to the right. Only the two full styles add a shadow on the opposite side.
            const int towardsLight = lettering == Lettering::Raised || lettering == Lettering::LightlyRaised ? -1 : 1;
            if (lettering == Lettering::Raised || lettering == Lettering::Inset)
                draw(-towardsLight, Color::ButtonShadow);
            draw(towardsLight, Color::ButtonHighlight);
        }
        // Drawn last, so that the letters lie on top of their light and shadow.
        draw(0, color);
        painter_.restore();
    }

    void paintFocusMark(const QRect& inside, Color color)
    {
        if (style_.FocusRect == FocusMark::Heavy) {
            paintTopLeftEdges(inside, 2 * hairline_, color);
            paintBottomRightEdges(inside, 2 * hairline_, color);
        } else {
            QPen dotted(toQColor(color), hairline_);
            // Dashes are measured in pen widths, so the dots grow with the scale. The flat cap
            // keeps each dash from reaching into the gap after it.
            dotted.setDashPattern({1, 1});
            dotted.setCapStyle(Qt::FlatCap);
            painter_.setPen(dotted);
            // Qt draws the right and bottom sides of an outline just past the rectangle, so it is
            // made one pen width smaller.
            painter_.drawRect(inside.adjusted(0, 0, -hairline_, -hairline_));
        }
    }

    QPainter& painter_;
    const FlexGrid& grid_;
    const Style& style_;
    // view_ and scale_ must stay declared ahead of hairline_, rows_ and cols_, whose initialisers
    // read them.
    const Viewport view_;
    const qreal scale_;
    // The whole part of the scale, but at least 1: a scale of 1.5 gives 1, and 2 gives 2.
    const int hairline_;
    const std::vector<Placement> rows_;
    const std::vector<Placement> cols_;
    const bool focused_;
    Block selection_;
    const CellFormat* formatInUse_ = nullptr;
};

} // namespace

// The scale, origin and clip set on the caller's painter are not undone, so a caller that draws
// more with it has to save and restore it.
void paintGrid(QPainter& painter, const FlexGrid& grid)
{
    GridPainter(painter, grid).paint();
}

} // namespace qpx::grid
