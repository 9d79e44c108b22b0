/*
 * Builds the description through which pages reach the grid by name: properties, methods, events
 * and the default member. FlexGrid::type() has it built once, from the control's own description
 * and then the groups published here. Reads and writes go to the Model or FlexGrid member behind
 * the name, except that style settings and cell fonts pass through small adapters. These check a
 * value first and only then call editStyle() or changeFormat(), so a refused value leaves the grid
 * as it was.
 */
#include "platform/automation/describe.h"
#include "platform/grid/flex_grid.h"

// The grid as pages see it.

namespace qpx::grid {
namespace {

using Members = Description<FlexGrid>;

/// Checks a value, and says whether the grid takes it.
template <typename T>
using Accepts = std::function<bool(T)>;

// Turns a failed range check into the error that a page sees for a bad property value.
void require(bool valid)
{
    if (!valid)
        throw Error(ErrorCode::InvalidPropertyValue);
}

// T is deduced from the member pointer alone. std::type_identity_t keeps the check out of
// deduction, so that a plain function such as validColor can still convert to the std::function.
template <typename T>
void publishSetting(Members& members, const char* name, T Style::*setting, Accepts<std::type_identity_t<T>> accepts)
{
    members.property(
        name, [setting](FlexGrid& grid) { return grid.style().*setting; },
        [setting, accepts](FlexGrid& grid, T value) {
            // editStyle() announces a change as soon as it is called, so it is reached only for
            // accepted values. A check that returns false drops the value silently, and one that
            // throws passes its error to the page.
            if (accepts(value))
                grid.editStyle().*setting = value;
        });
}

// Both values of a flag are valid. This only fills the place of a check in publishStyle().
bool anyFlag(bool)
{
    return true;
}

// The result of checkedColor is dropped and the color is stored as the page gave it. Since the
// answer is always true, a color can be kept out only by an exception from that call.
bool validColor(Color color)
{
    forms::checkedColor(color);
    return true;
}

/// Pages have always been able to set these codes to any number, without effect.
template <typename Code>
Accepts<Code> ignoringBeyond(Code last)
{
    // Code{} is the enumerator with the value 0, so the accepted range runs from 0 up to and
    // including the last code. A code below or above it makes the setter do nothing, and the
    // property still reads as before.
    return [last](Code code) { return code >= Code{} && code <= last; };
}

// Unlike ignoringBeyond(), this raises an error outside the range, and returns true only because
// the setter asks for an answer. Both ends are included: with 0 and 2160, a value of 2160 passes
// and -1 is refused. A NaN fails both comparisons and is refused too.
template <typename T>
Accepts<T> refusingOutside(T first, T last)
{
    return [=](T value) {
        require(value >= first && value <= last);
        return true;
    };
}

// The upper limit for the grid's FontWidth and for CellFontWidth alike, so that a cell takes
// whatever width the grid takes.
constexpr float widestCharacter = 2160;
// The largest number that std::int16_t holds, so for the line width only the lower limit of 1 can
// refuse a value.
constexpr std::int16_t widestLine = 32767;

void publishStyle(Members& members)
{
    // The parameters are generic because the member pointers differ in type from one setting to
    // the next. Each call deduces its own T in publishSetting().
    const auto publish = [&](const char* name, auto setting, auto accepts) {
        publishSetting(members, name, setting, accepts);
    };
    publish("BackColorFixed", &Style::BackColorFixed, validColor);
    publish("ForeColorFixed", &Style::ForeColorFixed, validColor);
    publish("BackColorSel", &Style::BackColorSel, validColor);
    publish("ForeColorSel", &Style::ForeColorSel, validColor);
    publish("BackColorBkg", &Style::BackColorBkg, validColor);
    publish("GridColor", &Style::GridColor, validColor);
    publish("GridColorFixed", &Style::GridColorFixed, validColor);
    publish("WordWrap", &Style::WordWrap, anyFlag);
    publish("RightToLeft", &Style::RightToLeft, anyFlag);
    publish("AllowBigSelection", &Style::AllowBigSelection, anyFlag);
    publish("ScrollTrack", &Style::ScrollTrack, anyFlag);
    publish("GridLines", &Style::GridLines, ignoringBeyond(Lines::Raised));
    publish("GridLinesFixed", &Style::GridLinesFixed, ignoringBeyond(Lines::Raised));
    publish("TextStyle", &Style::TextStyle, ignoringBeyond(Lettering::LightlyInset));
    publish("TextStyleFixed", &Style::TextStyleFixed, ignoringBeyond(Lettering::LightlyInset));
    publish("MergeCells", &Style::MergeCells, ignoringBeyond(Merging::RestrictBoth));
    publish("FocusRect", &Style::FocusRect, ignoringBeyond(FocusMark::Heavy));
    publish("HighLight", &Style::HighLight, ignoringBeyond(Highlighting::WithFocus));
    publish("SelectionMode", &Style::SelectionMode, ignoringBeyond(Selecting::ByColumn));
    publish("AllowUserResizing", &Style::AllowUserResizing, ignoringBeyond(Resizing::Both));
    publish("ScrollBars", &Style::ScrollBars, ignoringBeyond(Bars::Both));
    publish("BorderStyle", &Style::BorderStyle, refusingOutside(Border::None, Border::Single));
    publish("Appearance", &Style::Appearance, refusingOutside(Look::Flat, Look::ThreeD));
    publish("FillStyle", &Style::FillStyle, refusingOutside(Fill::CurrentCell, Fill::Selection));
    publish("OLEDropMode", &Style::OLEDropMode, refusingOutside(DropMode::None, DropMode::Manual));
    publish("PictureType", &Style::PictureType, refusingOutside(PictureKind::Color, PictureKind::Monochrome));
    // The type is spelled out because the literal 1 is an int and widestLine is not, which would
    // leave T ambiguous.
    publish("GridLineWidth", &Style::GridLineWidth, refusingOutside<std::int16_t>(1, widestLine));
    publish("FontWidth", &Style::FontWidth, refusingOutside(0.0F, widestCharacter));
}

/// A cell reports the grid's font wherever it has no setting of its own.
template <typename T, typename Inherited>
void publishCellFont(Members& members, const char* name, std::optional<T> CellFormat::*own,
                     Inherited forms::Font::*inherited)
{
    // value_or() tells an unset format from one that is set to false or 0: with a bold grid font,
    // a cell whose bold was set to false reads as False, and an untouched cell reads as True.
    members.property(
        name, [=](FlexGrid& grid) { return (grid.currentFormat().*own).value_or(grid.font().*inherited); },
        [=](FlexGrid& grid, T value) {
            // The check goes by type, so any float published through this template is held to the
            // rules for font sizes. CellFontWidth has other limits and therefore a setter of its
            // own.
            if constexpr (std::is_same_v<T, float>)
                forms::checkedFontSize(value);
            // A write may reach the whole selection, depending on FillStyle, while the getter
            // reports the current cell alone.
            grid.changeFormat([&](CellFormat& format) { format.*own = value; });
        });
}

// Checks the width before changeFormat() runs, so an error leaves all the formats alone. The value
// 0 is allowed.
void setCellFontWidth(FlexGrid& grid, float width)
{
    require(width >= 0 && width <= widestCharacter);
    grid.changeFormat([&](CellFormat& format) { format.fontWidth = width; });
}

void publishCurrentCell(Members& members)
{
    publishCellFont(members, "CellFontName", &CellFormat::fontName, &forms::Font::name);
    publishCellFont(members, "CellFontSize", &CellFormat::fontSize, &forms::Font::size);
    publishCellFont(members, "CellFontBold", &CellFormat::bold, &forms::Font::bold);
    publishCellFont(members, "CellFontItalic", &CellFormat::italic, &forms::Font::italic);
    publishCellFont(members, "CellFontUnderline", &CellFormat::underline, &forms::Font::underline);
    publishCellFont(members, "CellFontStrikeThrough", &CellFormat::strikethrough, &forms::Font::strikethrough);
    // The fallback here is the style's FontWidth and not a member of the grid's font, so
    // publishCellFont() can't serve. Giving get and let the same name makes one property that can
    // be read and written.
    members.get("CellFontWidth", [](FlexGrid& g) { return g.currentFormat().fontWidth.value_or(g.style().FontWidth); })
        .let("CellFontWidth", &setCellFontWidth)
        .get("CellBackColor", [](FlexGrid& grid) { return grid.currentFormat().backColor; })
        .let("CellBackColor", &Model::setCellBackColor)
        .get("CellForeColor", [](FlexGrid& grid) { return grid.currentFormat().foreColor; })
        .let("CellForeColor", &Model::setCellForeColor)
        .get("CellAlignment", [](FlexGrid& grid) { return grid.alignmentAt(grid.currentCell()); })
        .let("CellAlignment", &Model::setCellAlignment);

    const std::pair<const char*, Twips forms::Rect::*> measures[] = {{"CellLeft", &forms::Rect::left},
                                                                     {"CellTop", &forms::Rect::top},
                                                                     {"CellWidth", &forms::Rect::width},
                                                                     {"CellHeight", &forms::Rect::height}};
    // The pointer is copied into the lambda, which is called long after the local array is gone.
    // Every read works out cellBounds() anew, so the measures follow scrolling and merging.
    for (const auto& [name, measure] : measures)
        members.get(name, [measure = measure](FlexGrid& grid) { return grid.cellBounds().*measure; });
}

// For a property with indexes, the setter takes the same indexes as the getter and then the value.
// Names with only a getter can't be assigned. Sort has only a setter, so assigning an order to it
// runs the sort.
void publishCells(Members& members)
{
    members.property("Rows", &Model::Rows, &Model::setRows)
        .property("Cols", &Model::Cols, &Model::setCols)
        .property("FixedRows", &Model::FixedRows, &Model::setFixedRows)
        .property("FixedCols", &Model::FixedCols, &Model::setFixedCols)
        .property("Row", &Model::Row, &Model::setRow)
        .property("Col", &Model::Col, &Model::setCol)
        .property("RowSel", &Model::RowSel, &Model::setRowSel)
        .property("ColSel", &Model::ColSel, &Model::setColSel)
        .property("TopRow", &Model::TopRow, &Model::setTopRow)
        .property("LeftCol", &Model::LeftCol, &Model::setLeftCol)
        .property("Text", &Model::Text, &Model::setText)
        .property("TextMatrix", &Model::TextMatrix, &Model::setTextMatrix)
        .property("TextArray", &Model::TextArray, &Model::setTextArray)
        .property("Clip", &Model::Clip, &Model::setClip)
        .property("FormatString", &Model::FormatString, &Model::setFormatString)
        .property("RowHeight", &Model::RowHeight, &Model::setRowHeight)
        .property("ColWidth", &Model::ColWidth, &Model::setColWidth)
        .property("RowHeightMin", &Model::RowHeightMin, &Model::setRowHeightMin)
        .property("ColAlignment", &Model::ColAlignment, &Model::setColAlignment)
        .property("FixedAlignment", &Model::FixedAlignment, &Model::setFixedAlignment)
        .property("MergeRow", &Model::MergeRow, &Model::setMergeRow)
        .property("MergeCol", &Model::MergeCol, &Model::setMergeCol)
        .property("RowData", &Model::RowData, &Model::setRowData)
        .property("ColData", &Model::ColData, &Model::setColData)
        .get("RowPos", &Model::RowPos)
        .get("ColPos", &Model::ColPos)
        .get("RowIsVisible", &Model::RowIsVisible)
        .get("ColIsVisible", &Model::ColIsVisible)
        .let("Sort", &Model::Sort)
        .method("AddItem", &Model::AddItem, {"Item", "index"})
        .method("RemoveItem", &Model::RemoveItem, {"index"})
        .method("Clear", &Model::Clear)
        .byDefault("Text");
}

// The names must stand in the order of the event's own parameters. Those that the event declares
// as references, such as Cmp or Effect, are how a handler gives its answer back.
void publishEvents(Members& members)
{
    members.event("Click", &FlexGrid::Click)
        .event("DblClick", &FlexGrid::DblClick)
        .event("Compare", &Model::Compare, {"Row1", "Row2", "Cmp"})
        .event("LeaveCell", &Model::LeaveCell)
        .event("EnterCell", &Model::EnterCell)
        .event("RowColChange", &Model::RowColChange)
        .event("SelChange", &Model::SelChange)
        .event("Scroll", &Model::Scroll)
        .event("MouseDown", &FlexGrid::MouseDown, {"Button", "Shift", "x", "y"})
        .event("MouseMove", &FlexGrid::MouseMove, {"Button", "Shift", "x", "y"})
        .event("MouseUp", &FlexGrid::MouseUp, {"Button", "Shift", "x", "y"})
        .event("DragOver", &FlexGrid::DragOver, {"Source", "x", "y", "State"})
        .event("DragDrop", &FlexGrid::DragDrop, {"Source", "x", "y"})
        .event("OLEStartDrag", &FlexGrid::OLEStartDrag, {"Data", "AllowedEffects"})
        .event("OLEGiveFeedback", &FlexGrid::OLEGiveFeedback, {"Effect", "DefaultCursors"})
        .event("OLESetData", &FlexGrid::OLESetData, {"Data", "DataFormat"})
        .event("OLECompleteDrag", &FlexGrid::OLECompleteDrag, {"Effect"})
        .event("OLEDragOver", &FlexGrid::OLEDragOver, {"Data", "Effect", "Button", "Shift", "x", "y", "State"})
        .event("OLEDragDrop", &FlexGrid::OLEDragDrop, {"Data", "Effect", "Button", "Shift", "x", "y"});
}

// Starts from the control's description, then adds what FlexGrid itself defines, and then the
// cells, the current cell's format, the style and the events.
Members describeGrid(const TypeInfo& control)
{
    auto members = describe<FlexGrid>("MSFlexGridLib.MSFlexGrid");
    members.inherit(control)
        .property("BackColor", &FlexGrid::backColor, &FlexGrid::setBackColor)
        .property("ForeColor", &FlexGrid::foreColor, &FlexGrid::setForeColor)
        .property("Redraw", &FlexGrid::Redraw, &FlexGrid::setRedraw)
        .property("DragMode", &FlexGrid::DragMode, &FlexGrid::setDragMode)
        .get("MouseRow", &FlexGrid::MouseRow)
        .get("MouseCol", &FlexGrid::MouseCol)
        .method("OLEDrag", &FlexGrid::OLEDrag);
    publishCells(members);
    publishCurrentCell(members);
    publishStyle(members);
    publishEvents(members);
    return members;
}

} // namespace

const TypeInfo& FlexGrid::type() const
{
    // Built at the first call and shared by all grids, as it holds only member pointers and
    // functions that are handed a grid. It must be static because the caller gets a reference.
    static const auto info = describeGrid(Control::type());
    return info;
}

} // namespace qpx::grid
