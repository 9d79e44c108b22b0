#include "labelmaker/text_labels.h"

#include "labelmaker/current_printer.h"
#include "platform/automation/text.h"

namespace qpx::labelmaker {
namespace {

/// Between two labels on the roll, in inches.
constexpr double LabelGap = 0.025;
constexpr std::size_t lineWidth = 52;

/// Reads the current row's columns as text.
struct Row {
    const data::Recordset& rows;
    /// Stands before every column's name.
    std::string prefix;

    /// A line break in a value would push this label, and every later one, off its place on the roll.
    std::string operator[](const std::string& column) const
    {
        std::string value = text::replaceAll(toStringOrEmpty(rows.value(prefix + column)), "\r\n", " ");
        return text::replaceAll(text::replaceAll(value, "\r", " "), "\n", " ");
    }
};

std::string blankLine()
{
    return std::string(lineWidth, ' ');
}

/// As the postal service likes it: in capitals, and without commas and full stops.
std::string postal(const std::string& line)
{
    return text::upper(text::replaceAll(text::replaceAll(line, ",", ""), ".", ""));
}

std::string spaced(const std::vector<std::string>& values)
{
    return text::join(values, "  ");
}

std::string lastNameFirst(const Row& row)
{
    return row["LastName"] + ", " + row["FirstName"] + " " + row["Middle"];
}

/// Writes over the line from this column, counted from 1, and cuts what does not fit.
void overwrite(std::string& line, std::ptrdiff_t column, const std::string& value)
{
    if (column < 1)
        throw Error(ErrorCode::InvalidCall);
    const auto start = static_cast<std::size_t>(column - 1);
    line = text::left(text::left(line, start) + value + text::mid(line, start + text::length(value)), lineWidth);
}

TextLines addressLines(const Row& row)
{
    return {
        "",
        postal(row["FirstName"] + " " + row["Middle"] + " " + row["LastName"]),
        postal(row["Address1"]),
        postal(row["Address2"]),
        postal(row["City"] + " " + row["State"] + "  " + row["Zip"]),
        "",
        "",
    };
}

TextLines chartLines(const data::Recordset& rows)
{
    const Row row{rows};
    std::string numbers = blankLine();
    overwrite(numbers, 1, row["SSN"]);
    overwrite(numbers, 17, row["DOB"]);
    overwrite(numbers, 30, row["CurrentYear"]);

    std::string name = blankLine();
    const std::string patientId = row["PatientId"];
    overwrite(name, 1, lastNameFirst(row));
    overwrite(name, 34 - static_cast<std::ptrdiff_t>(text::length(patientId)), patientId);

    return {blankLine(), numbers, name, blankLine(), numbers, name, blankLine()};
}

TextLines labLines(const data::Recordset& rows)
{
    const Row row{rows};
    return {
        blankLine(),
        spaced({lastNameFirst(row), row["SSN"], row["DOB"], row["PatientId"]}),
        spaced({text::left(row["Address1"], 20), row["City"], row["State"], row["Zip"]}),
        spaced({row["CareProvider"], row["VisitDate"], row["IPPlanName"]}),
        spaced({row["IPAddressLine1"], row["IPCity"], row["IPState"], row["IPZip"]}),
        spaced({row["PolicyNumber"], row["GroupNumber"], row["Insured"]}),
        blankLine(),
    };
}

constexpr auto condensed = "Courier 17 cpi";

} // namespace

const TextLayout addressText{condensed, [](const data::Recordset& rows) { return addressLines({rows}); }};
const TextLayout nextOfKinText{condensed, [](const data::Recordset& rows) { return addressLines({rows, "NOK"}); }};
const TextLayout labText{condensed, labLines};
// The chart label's numbers have their columns, all of which are on the paper.
const TextLayout chartText{"Courier 10 cpi", chartLines, printing::Overlong::Cut};

void PrintTextLabel(const TextLayout& layout, const data::Recordset& rows)
{
    printing::Printer& printer = *currentPrinter();
    printer.setFontName(layout.font);
    for (const std::string& line : layout.lines(rows))
        printer.printLine(line, layout.overlong);
    printer.setCurrentY(toSingle(printer.CurrentY() + LabelGap));
}

} // namespace qpx::labelmaker
