/*
 * Holds the report layouts of the labels and prints them. A ReportLayout is plain data: sizes,
 * fields and an optional script. printReportLabels builds a new report from it, ties it to the
 * caller's recordset and prints the given number of rows. Field names and positions are also used
 * inside the script, so the two have to change together.
 */
#include "labelmaker/report_labels.h"

#include "platform/reportkit/model/report.h"

namespace qpx::labelmaker {

using forms::Twips;
using reportkit::TextAlignment;

// One line or part of a line on a label, which addField turns into a report field.
struct LabelField {
    // The name by which a script finds the control, as closeUpAddress does with "Field2".
    const char* name;
    /// A column, or an expression after "=".
    std::string shows;
    // Only the field's initial text. What is printed for a row comes from `shows`.
    const char* designText;
    // Left, top, width and height in twips, 1440 to the inch. {90, 360, 3870, 270} begins a
    // quarter of an inch down and is 270 twips high, so a field at 630 follows it directly.
    forms::Rect bounds;
    TextAlignment alignment = TextAlignment::Left;
};

// Everything that differs between the kinds of label. What they have in common, such as the font,
// the paper and the margins, is set in addField and printReportLabels.
struct ReportLayout {
    Twips printWidth;
    Twips detailHeight;
    forms::Rect dataControl;
    // In points. A layout that doesn't name a size gets 10.
    double fontSize = 10;
    std::vector<LabelField> fields;
    /// The Detail section's.
    const char* script = "";
};

namespace {

constexpr std::int32_t labelPaperCode = 259;
// In twips: 3.5 by 1.125 inches.
constexpr forms::Size labelPaper{5040, 1620};
constexpr Twips topMargin = 50;

/// As the postal service likes it: in capitals, and without commas and full stops.
std::string postal(const std::string& columns)
{
    // Joining to "" first turns a Null column into empty text, which UCase and Replace can work
    // on. "12 Main St., Apt. 4" comes out as "12 MAIN ST APT 4". The argument is pasted in as it
    // stands, so it has to be a valid expression, such as columns joined with &.
    return R"(=Replace(Replace(UCase("" & )" + columns + R"(), ".", ""), ",", ""))";
}

// For the labels that staff look up by surname. An expression can be continued by appending to it,
// as LabLabel does.
const std::string lastNameFirst = "=LastName & CommaSpace & FirstName & SingleSpace & Middle";

// Moves the city line up to 900, the place of the second address line, when that line is empty,
// and back to 1170 when it isn't. Both branches are needed because the same control serves every
// row. The & "" lets a Null column count as empty. The two numbers must match the tops of
// txtAddress2 and Field2 in AddressLabel.
constexpr auto closeUpAddress = R"(Sub OnFormat
    If rpt.Sections("Detail").Controls("DataControl1").Recordset.Fields("Address2").Value & "" = "" Then
        rpt.Sections("Detail").Controls("Field2").Top = 900
    Else
        rpt.Sections("Detail").Controls("Field2").Top = 1170
    End If
End Sub
)";

void addField(reportkit::Section& detail, const LabelField& design, const ReportLayout& layout)
{
    const auto field = detail.Controls.Add<reportkit::Field>();
    field->Name = design.name;
    field->DataField = design.shows;
    field->Text = design.designText;
    field->setBounds(design.bounds);
    field->Font = {.name = "Arial", .size = layout.fontSize};
    field->Alignment = design.alignment;
    // Together with the single line below, this keeps a long value from pushing the fields under
    // it down and off the label.
    field->CanGrow = false;
    field->MultiLine = false;
    // Part of a name or a number may well be another patient's.
    field->ShrinkToFit = true;
}

} // namespace

// The city line doesn't go through postal, because it keeps its comma: "St. Paul", "MN" and
// "55101" give "ST PAUL, MN   55101".
const ReportLayout AddressLabel{
    .printWidth = 4980,
    .detailHeight = 1560,
    .dataControl = {180, 270, 480, 480},
    .fields =
        {
            {"Field1",
             postal("FirstName & SingleSpace & Middle & SingleSpace & LastName"),
             "first middle last",
             {90, 360, 3870, 270}},
            {"txtAddress1", postal("Address1"), "Address1", {90, 630, 3870, 270}},
            {"txtAddress2", postal("Address2"), "Address2", {90, 900, 3870, 270}},
            {"Field2",
             R"(=Replace(UCase(City & ", " & State & "   " & Zip), ".", ""))",
             "city state zip",
             {90, 1170, 3960, 270}},
        },
    .script = closeUpAddress,
};

// The same four lines for the next of kin, from the NOK columns. It has no script, so the city
// line stays at 1170 even without a second address line. That line goes through postal and has no
// comma.
const ReportLayout FRPAddressLabel{
    .printWidth = 4875,
    .detailHeight = 1620,
    .dataControl = {0, 0, 540, 630},
    .fields =
        {
            {"Field1",
             postal("NOKFirstName & SingleSpace & NOKMiddle & SingleSpace & NOKLastName"),
             "nokfirst nokmiddle noklast",
             {90, 360, 4320, 270}},
            {"txtNOKAddress1", postal("NOKAddress1"), "NOKAddress1", {90, 630, 4320, 270}},
            {"txtNOKAddress2", postal("NOKAddress2"), "NOKAddress2", {90, 900, 4320, 270}},
            {"Field2",
             postal("NOKCity & SingleSpace & NOKState & DoubleSpace & NOKZip"),
             "city state zip",
             {90, 1170, 4320, 270}},
        },
};

// Shows the same data twice, the second time 720 twips lower: the tops 360 and 630 return as 1080
// and 1350. A change to one half usually belongs in the other as well.
const ReportLayout ChartLabel{
    .printWidth = 4950,
    .detailHeight = 1620,
    .dataControl = {0, 0, 540, 630},
    .fields =
        {
            {"txtSSN", "SSN", "SSN", {90, 360, 1710, 270}},
            {"txtDOB", "DOB", "DOB", {1800, 360, 1350, 270}},
            {"txtCurrentYear", "CurrentYear", "CurrentYear", {3150, 360, 1350, 270}, TextAlignment::Right},
            {"txtPatientId", "PatientId", "PatientId", {3060, 630, 1440, 270}, TextAlignment::Right},
            {"Field1", lastNameFirst, "=LastName", {90, 630, 2970, 270}},
            {"Field2", "SSN", "SSN", {90, 1080, 1710, 270}},
            {"Field3", "DOB", "DOB", {1800, 1080, 1350, 270}},
            {"Field4", "CurrentYear", "CurrentYear", {3150, 1080, 1350, 270}, TextAlignment::Right},
            {"Field5", "PatientId", "PatientId", {3060, 1350, 1440, 270}, TextAlignment::Right},
            {"Field6", lastNameFirst, "=LastName + FirstName", {90, 1350, 2970, 270}},
        },
};

// Five full-width lines with several columns each, hence the smaller type. The last one ends at
// 1340 + 240 = 1580, within the detail height of 1605.
const ReportLayout LabLabel{
    .printWidth = 4995,
    .detailHeight = 1605,
    .dataControl = {4500, 1080, 540, 630},
    .fontSize = 8,
    .fields =
        {
            {"Field1",
             lastNameFirst + " & DoubleSpace & SSN & DoubleSpace & DOB & DoubleSpace & PatientId",
             "name ssn dob patientid",
             {90, 360, 4770, 240}},
            {"Field2",
             "=Address1 & DoubleSpace & City & DoubleSpace & State & DoubleSpace & Zip",
             "address1 city state zip",
             {90, 600, 4770, 240}},
            {"Field3",
             "=CareProvider & DoubleSpace & VisitDate & DoubleSpace & IPPlanName",
             "careprovider visitdate ipplanname",
             {90, 840, 4770, 240}},
            {"Field4",
             "=IPAddressLine1 & DoubleSpace & IPCity & DoubleSpace & IPState & DoubleSpace & IPZip",
             "ipaddressline1 ipcity ipstate ipzip",
             {90, 1090, 4770, 240}},
            {"Field5",
             "=PolicyNumber & DoubleSpace & GroupNumber & DoubleSpace & Insured",
             "policynumber groupnumber insured",
             {90, 1340, 4770, 240}},
        },
};

// The rows must stand on the first one to print. Their position afterwards isn't restored, so
// PrintLabels sets it itself.
void printReportLabels(const ReportLayout& layout, const data::RecordsetPtr& rows, std::int32_t count,
                       const std::string& printerName)
{
    // A new report for each run, so no field or script of another layout is left in it.
    const auto report = std::make_shared<reportkit::Report>();
    // A label has no room for a header or footer, so only the Detail section stays.
    report->Sections.Remove("PageHeader");
    report->Sections.Remove("PageFooter");
    report->PrintWidth = layout.printWidth;

    const auto detail = report->Sections.Item("Detail");
    detail->Height = layout.detailHeight;
    // The label's height is fixed by the paper, so the section may not stretch either.
    detail->CanGrow = false;
    detail->Script = layout.script;
    for (const LabelField& field : layout.fields)
        addField(*detail, field, layout);

    const auto source = detail->Controls.Add<reportkit::DataControl>();
    // closeUpAddress looks the control up by this name.
    source->Name = "DataControl1";
    source->setBounds(layout.dataControl);
    source->setRecordset(rows);
    // Ends the report with the run. The recordset goes on with rows of other types, which need
    // another layout.
    source->MaxRows = count;

    auto& page = report->PageSettings;
    page.LeftMargin = page.RightMargin = page.BottomMargin = 0;
    page.TopMargin = topMargin;

    auto& printer = report->Printer;
    // The report has a printer of its own. What SetLabelPrinter set on the shared one doesn't
    // reach it, so the name and paper are given again here.
    printer.DeviceName = printerName;
    printer.PaperSize = labelPaperCode;
    printer.PaperWidth = labelPaper.width;
    printer.PaperHeight = labelPaper.height;
    report->PrintReport(false);
}

} // namespace qpx::labelmaker
