/*
 * Lays a recordset out as a table, with a row of fields in the detail section and their headings
 * in the report header. Each column is measured over the rows and then placed, because its left
 * edge depends on the widths before it. Measuring moves the recordset's cursor, which goes back to
 * the first row after each column. The right edge of the last column sets the print width.
 */
#include "reportpane/list_report.h"

#include "platform/automation/text.h"

namespace qpx::reportpane {
namespace {

using namespace reportkit;

constexpr std::int32_t letterPaper = 1;
constexpr Twips paperWidth = 15840;
constexpr Twips verticalMargin = 200;
constexpr Twips sideMargin = 500;
constexpr Twips rowHeight = 225;
constexpr Twips headingTop = 50;
constexpr Twips headingHeight = 200;
constexpr Twips widthPerCharacter = 115;

/// Places columns from left to right. One that would not fit on its sheet begins the next band.
class ColumnPlacer {
public:
    Twips place(Twips width)
    {
        double left = right_;
        // On the first sheet a column may end at 14840, the paper's 15840 less both side margins.
        // A column of 3000 that would start at 12000 ends at 15000, so it moves to 15340 - 90 =
        // 15250 and opens band 2. One call advances by one band at most.
        if (left + width + spareWidth > bandWidth * band_) {
            left = (bandWidth - shiftPerBand) * band_;
            ++band_;
        }
        right_ = left + width;
        return toLong(left);
    }

    // The spare width is added here too, so a single column of 2000 gives 2500.
    Twips printWidth() const { return toLong(right_ + spareWidth); }

private:
    // In twips. Reckoning in doubles turns a list that is absurdly wide into the overflow error.
    static constexpr double bandWidth = 15340;
    // Taken off once for every band passed: the second band starts at 15250, the third at 30500.
    static constexpr double shiftPerBand = 90;
    static constexpr double spareWidth = 500;

    double right_ = 0;
    int band_ = 1;
};

void setUpPage(Report& report)
{
    PageSetup& page = report.PageSettings;
    // Page and printer get the same orientation, to match the paper width of 15840 twips, or 11
    // inches.
    page.Orientation = report.Printer.Orientation = PageOrientation::Landscape;
    page.PaperSize = letterPaper;
    page.PaperWidth = paperWidth;
    page.TopMargin = page.BottomMargin = verticalMargin;
    page.LeftMargin = page.RightMargin = sideMargin;
}

template <typename Kind>
Kind& addCell(Section& section, Twips top, Twips height, std::string_view style)
{
    Kind& cell = *section.Controls.Add<Kind>();
    cell.Top = top;
    cell.Height = height;
    cell.BackStyle = Backing::Opaque;
    cell.BackColor = Color::White;
    cell.ForeColor = Color::Black;
    cell.Border = {PenStyle::Solid, PenStyle::Solid, PenStyle::Solid, PenStyle::Solid};
    // The style comes last, so that the white set above does not overwrite a background colour
    // that it names.
    cell.setStyle(style);
    return cell;
}

Field& addField(Section& detail, const data::Column& column)
{
    auto& field = addCell<Field>(detail, 0, rowHeight, "font-family:tahoma;font-size:8pt;");
    field.DataField = column.name;
    // Set before the column is measured, since measureColumn goes by the text that the field gives
    // for each value.
    if (column.type == data::FieldType::Currency)
        field.OutputFormat = "$###,###,###,###.00";
    field.CanGrow = true;
    field.CanShrink = false;
    return field;
}

Label& addHeading(Section& header, const data::Column& column, Headings headings)
{
    auto& label =
        addCell<Label>(header, headingTop, headingHeight,
                       "background-color:RGB(189, 173, 153);font-family:tahoma;font-size:8pt;font-weight:bold");
    label.Caption = column.name;
    if (headings == Headings::Sorting)
        label.Hyperlink = column.name;
    return label;
}

Twips widthOfCharacters(std::size_t count)
{
    return toLong(static_cast<double>(count) * widthPerCharacter);
}

/// The room for a text that takes `size` bytes or characters. That is too little for many a figure and short word: the
/// Long 10001 takes four bytes, and broken over two lines it would read as two numbers. So these get what they need.
Twips roomFor(std::size_t size, std::string_view shown, const PlainTextControl& cell)
{
    constexpr std::size_t longestUnbroken = 24;
    // A text of more than 24 bytes gets 115 twips for each unit of its size and may wrap. A
    // shorter one is measured: 10001 has a size of 4, which allows 460 twips. If its line needs
    // 600 with padding, the result is the larger of 600 and 5 * 115 = 575.
    if (shown.size() > longestUnbroken)
        return widthOfCharacters(size);
    const Twips needed = lineWidthOf(shown, cell.Font) + 2 * cell.frame().padding();
    return needed <= widthOfCharacters(size) ? widthOfCharacters(size)
                                             : std::max(needed, widthOfCharacters(text::length(shown)));
}

Twips measureColumn(data::Recordset& rows, std::size_t column, const Field& field, const Label& heading)
{
    Twips width = roomFor(text::length(heading.Caption), heading.Caption, heading);
    // The heading's width is the least a column gets. The loop counts the records and does not
    // look for the end, so the cursor must stand on the first row when it begins.
    for (std::int32_t remaining = rows.RecordCount(); remaining > 0; --remaining, rows.MoveNext())
        width = std::max(width, roomFor(rows.actualSize(column), field.textFor(rows.value(column)), field));
    rows.MoveFirst();
    return width;
}

} // namespace

void layOutList(Report& report, const data::RecordsetPtr& rows, Headings headings)
{
    setUpPage(report);
    Section& detail = *report.Sections.Item("Detail");
    detail.Height = rowHeight;
    detail.ColumnDirection = 0;
    // The headings go into a report header, which is printed once at the start and not on every
    // page.
    report.Sections.Remove("PageHeader");

    const auto dcDataset = detail.Controls.Add<DataControl>();
    dcDataset->Name = "dcDataset";
    dcDataset->setRecordset(rows);
    // The header grows to hold its headings.
    Section& header = *report.Sections.Insert(0, "ReportHeader", SectionType::ReportHeader, headingTop);

    ColumnPlacer placer;
    for (std::size_t index = 0; index < required(rows).columns().size(); ++index) {
        Field& field = addField(detail, rows->columns()[index]);
        Label& heading = addHeading(header, rows->columns()[index], headings);
        // Both cells must exist by now, as their fonts and padding enter the measurement. Sharing
        // width and left edge keeps the heading above its field.
        field.Width = heading.Width = measureColumn(*rows, index, field, heading);
        field.Left = heading.Left = placer.place(field.Width);
    }
    report.PrintWidth = placer.printWidth();
}

} // namespace qpx::reportpane
