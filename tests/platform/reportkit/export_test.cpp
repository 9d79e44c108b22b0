/*
 * Builds small reports in memory, exports their pages as PDF, spreadsheet or rich text, and reads
 * the files back to compare them with values worked out from the input. The helpers build on each
 * other: reportOf lays out the page sections, listOf and chargesByProvider add the fields, and
 * exported hands the finished pages to ExportFilter, running the report first if it has none. Many
 * of the spreadsheet and rich text cases check that what paging cut apart or repeated becomes one
 * continuous table or text again.
 */
#include "platform/reportkit/export/export_filter.h"

#include "platform/reportkit/export/xls/formats.h"
#include "platform/system/files.h"
#include "tests/platform/reportkit/reports.h"
#include "tests/support/automation.h"
#include "tests/support/full_disk.h"
#include "tests/support/office.h"
#include "tests/support/paths.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"

namespace qpx::reportkit {
namespace {

using data::FieldType;
using test::SheetRow;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

Field& addFigure(Section& section, const std::string& dataField, Twips left, const std::string& format = "#,##0.00")
{
    Field& field = addField(section, dataField, left);
    field.OutputFormat = format;
    field.Alignment = TextAlignment::Right;
    return field;
}

// The page header goes in at index 0 and the page footer at the end, so the detail section stands
// between them. chargesByProvider counts on this order when it inserts group sections by index.
std::shared_ptr<Report> reportOf(std::vector<data::Column> columns, std::vector<std::vector<Variant>> rows)
{
    const auto report = reportOver(data::Recordset::create(std::move(columns), std::move(rows)));
    report->Sections.Insert(0, "PageHeader", SectionType::PageHeader, 360);
    report->Sections.Add("PageFooter", SectionType::PageFooter, 360);
    return report;
}

/// A field for each column, side by side.
std::shared_ptr<Report> listOf(const std::vector<data::Column>& columns, std::vector<std::vector<Variant>> rows)
{
    const auto report = reportOf(columns, std::move(rows));
    report->PrintWidth = 0;
    // PrintWidth doubles as the running left edge: each field starts where the previous one ended,
    // and the last right edge remains as the width of the report. This is why it is set to 0
    // first.
    for (const data::Column& column : columns)
        report->PrintWidth =
            addField(*report->Sections.Item("Detail"), column.name, report->PrintWidth).bounds().right();
    return report;
}

/// Patient n of 120 owes n times $10, and each of three providers has forty of them.
std::shared_ptr<Report> chargesByProvider()
{
    std::vector<std::vector<Variant>> rows;
    // Integer division puts patients 1 to 40 under Dr. A, 41 to 80 under Dr. B and 81 to 120 under
    // Dr. C. Their charges add up to 8,200, 24,200 and 40,200, together 72,600, and the tests rely
    // on these sums.
    for (int n = 1; n <= 120; ++n)
        rows.push_back({std::string("Dr. ") + char('A' + (n - 1) / 40), "Patient " + std::to_string(n), n * 10});
    const auto report = reportOf({{"Provider"}, {"Patient"}, {"Charge", FieldType::Currency}}, std::move(rows));

    Section& pageHeader = *report->Sections.Item("PageHeader");
    addLabel(pageHeader, "Patient", 0);
    addLabel(pageHeader, "Charge", 1800);
    Section& pageFooter = *report->Sections.Item("PageFooter");
    addLabel(pageFooter, "Page", 0);
    Field& pageNumber = addField(pageFooter, "", 1800);
    pageNumber.SummaryType = SummaryKind::PageCount;
    pageNumber.SummaryRunning = RunningScope::Report;

    Section& detail = *report->Sections.Item("Detail");
    addField(detail, "Patient", 0);
    addFigure(detail, "Charge", 1800);

    // Index 1 is just after the page header. This moves the detail section to 2, so the group
    // footer goes in at 3, ahead of the page footer.
    Section& header = *report->Sections.Insert(1, "ProviderHeader", SectionType::GroupHeader, 300);
    addField(header, header.DataField = "Provider", 0).Font.bold = true;
    Section& footer = *report->Sections.Insert(3, "ProviderFooter", SectionType::GroupFooter, 400);
    addLabel(footer, "Subtotal", 0);
    Field& subtotal = addFigure(footer, "Charge", 1890);
    subtotal.Name = "subtotal";
    subtotal.SummaryType = SummaryKind::Subtotal;
    subtotal.SummaryGroup = footer.Name;
    // Hidden on the page, this field gives the script its divisor. It must cover all records by
    // the time the first footer prints: the share of Dr. A is 8,200 / 72,600 = 11.29%.
    Field& total = addField(footer, "Charge", 0);
    total.Name = "total";
    total.SummaryType = SummaryKind::GrandTotal;
    total.Visible = false;
    addFigure(footer, "", 3780, "0.00%").Name = "share";
    footer.Script = R"(sub OnBeforePrint
        set fields = rpt.sections("ProviderFooter").controls
        fields("share").datavalue = fields("subtotal").datavalue / fields("total").datavalue
    end sub)";
    return report;
}

std::filesystem::path exported(Report& report, ExportFormat format)
{
    // The name depends on the format alone, so a second export in the same format replaces the
    // first, while different formats of one report keep separate files.
    const auto file = test::profilePath("export" + std::to_string(static_cast<int>(format)));
    if (report.Pages->Count() == 0)
        report.Run();
    ExportFilter{format, file}.Export(report.Pages->pages());
    return file;
}

TEST(Export, APdfHasEveryPageWithItsFigures)
{
    const auto pages = test::readPdf(exported(*chargesByProvider(), ExportFormat::Pdf));

    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0].lines(), IsSupersetOf({"Patient 1 10.00", "Subtotal 8,200.00 11.29%", "Page 1"}));
    EXPECT_THAT(pages[2].lines(), IsSupersetOf({"Patient Charge", "Subtotal 40,200.00 55.37%", "Page 3"}));
}

TEST(Export, AWorkbookIsOneTableOfNumbersUnderOneHeading)
{
    const auto sheets = test::readWorkbook(exported(*chargesByProvider(), ExportFormat::Spreadsheet));

    ASSERT_EQ(sheets.size(), 1);
    const test::Worksheet& rows = sheets[0];
    // One heading, then a name, 40 patients and a subtotal for each provider, then one closing
    // row: 128 in all. Dr. A takes rows 1 to 42, and the last subtotal is row 126.
    ASSERT_EQ(rows.size(), 1 + 3 * 42 + 1);
    EXPECT_EQ(rows[0], (SheetRow{"Patient", "Charge"}));
    EXPECT_EQ(rows[1], (SheetRow{"Dr. A"}));
    EXPECT_EQ(rows[2], (SheetRow{"Patient 1", 10.0}));
    EXPECT_EQ(rows[42], (SheetRow{"Subtotal", 8200.0, 8200.0 / 72600}));
    EXPECT_EQ(rows[126], (SheetRow{"Subtotal", 40200.0, 40200.0 / 72600}));
}

TEST(Export, RichTextHasTableRowsAndARunningPageNumber)
{
    const auto file = exported(*chargesByProvider(), ExportFormat::RichText);
    const auto lines = test::readRtf(file);

    EXPECT_THAT(lines, IsSupersetOf({"Dr. B", "Patient 120|1,200.00", "Subtotal|24,200.00|33.33%"}));
    EXPECT_EQ(std::ranges::count(lines, "Patient|Charge"), 1);
    EXPECT_THAT(system::readFile(file), HasSubstr("\\fldinst PAGE"));
}

TEST(Export, ValuesKeepTheirKindAndTextIsNeverAFormulaOrMarkup)
{
    // Text that looks like a formula, a number or markup must stay text. 0.3F widened to double
    // would be about 0.300000012, yet 0.3 is expected. A date in 1899 lies before the first day a
    // workbook can store, so it becomes text, and trailing nulls give no cells.
    const auto report =
        listOf({{"Text"}, {"Born", FieldType::Date}, {"Dose", FieldType::Single}, {"Paid", FieldType::Boolean}},
               {{"=1+1", Date::from({1961, 7, 9}), 0.3F, true},
                {"007", Date::from({1899, 1, 2}), Null{}, Null{}},
                {"{\\b é}", Null{}, Null{}, Null{}},
                {"李 😀", Null{}, Null{}, Null{}}});

    EXPECT_THAT(test::readWorkbook(exported(*report, ExportFormat::Spreadsheet)).at(0),
                ElementsAre(SheetRow{"=1+1", Date::from({1961, 7, 9}), 0.3, true}, SheetRow{"007", "1/2/1899"},
                            SheetRow{"{\\b é}"}, SheetRow{"李 😀"}));
    const auto rtf = exported(*report, ExportFormat::RichText);
    EXPECT_THAT(test::readRtf(rtf), Contains("{\\b é}"));
    // RTF writes UTF-16 units as signed 16-bit numbers, each with a fallback character. U+674E is
    // 26446; U+1F600 needs the surrogates D83D and DE00, which less 65536 give -10179 and -8704.
    EXPECT_THAT(system::readFile(rtf), HasSubstr("\\u26446 ? \\u-10179 ?\\u-8704 ?"));
}

TEST(Export, RichTextKeepsStylesAndPictures)
{
    const auto report = reportOf({{"Body"}}, {{R"({\rtf1\qc Take {\b two} daily})"}});
    Section& detail = *report->Sections.Item("Detail");
    detail.Controls.Add<RichEdit>()->DataField = "Body";
    detail.Controls.Add<Image>()->Picture =
        forms::Picture::load(test::sourcePath("standins/server/pictures/claim_form.jpg").string());

    const auto file = exported(*report, ExportFormat::RichText);
    EXPECT_THAT(test::runProgram({"unrtf", "--html", "--nopict", file}).output,
                testing::ContainsRegex("<center>.*Take .*<b>two</b>.* daily"));
    EXPECT_THAT(system::readFile(file), testing::ContainsRegex("jpegblip[^}]*\nffd8ff"));
}

TEST(Export, PicturesBecomeTheSpreadsheetsFormats)
{
    // Plain letters in a number picture are escaped and an open quote is closed. Minutes change
    // from nn to mm, which a spreadsheet takes as minutes after hh and as the month elsewhere.
    // Date{0.5} is noon without a day, so a time alone is expected.
    const std::tuple<Variant, const char*, const char*> cases[] = {
        {1, "$###,###.00", "$###,###.00"},
        {1, "0 mg;(0) \"owed", "0 \\m\\g;(0) \"owed\""},
        {Date{1}, "MM/DD/YYYY hh:nn am/pm", "mm/dd/yyyy hh:mm AM/PM"},
        {Date{0.5}, "", "h:mm:ss AM/PM"},
    };
    for (const auto& [value, picture, format] : cases)
        EXPECT_EQ(xls::numberFormatFor(value, picture), format);
}

TEST(Export, ATitleThatSpansColumnsDoesNotHideItsNeighbour)
{
    const auto report = listOf({{"A"}, {"B"}, {"C"}}, {{"a", "b", "c"}});
    addLabel(*report->Sections.Item("PageHeader"), "Allergies", 0, 0, 2100);
    addLabel(*report->Sections.Item("PageHeader"), "Penicillin", 2100, 0, 780);

    EXPECT_EQ(test::readWorkbook(exported(*report, ExportFormat::Spreadsheet)).at(0).at(0),
              (SheetRow{"Allergies", "Penicillin"}));
}

TEST(Export, AColumnIsWideEnoughForAFigureThatWrappedOnThePage)
{
    const auto report = listOf({{"Seen", FieldType::Date}}, {{Date::from({2024, 12, 25, 10, 30})}});
    // xlrd gives widths in 1/256 of a character, hence the division, and needs formatting_info to
    // load them. The text compared with is 22 characters long.
    const auto widthInDigits = "import sys, xlrd; book = xlrd.open_workbook(sys.argv[1], formatting_info=True);"
                               "print(book.sheets()[0].colinfo_map[0].width // 256)";
    const auto file = exported(*report, ExportFormat::Spreadsheet);

    EXPECT_GE(std::stoul(test::runProgram({"/usr/bin/python3", "-c", widthInDigits, file}).output),
              std::string("12/25/2024 10:30:00 AM").size());
}

TEST(Export, TheBandsOfAWideReportStandSideBySideAgain)
{
    std::vector<data::Column> columns;
    SheetRow row;
    // A sheet of this format holds 256 columns, so v256 to v259 must go to a second sheet.
    for (int column = 0; column < 260; ++column) {
        columns.push_back({"C" + std::to_string(column)});
        row.emplace_back("v" + std::to_string(column));
    }
    const auto sheets = test::readWorkbook(exported(*listOf(columns, {row}), ExportFormat::Spreadsheet));
    EXPECT_THAT(sheets, ElementsAre(ElementsAre(SheetRow(row.begin(), row.begin() + 256)),
                                    ElementsAre(SheetRow(row.begin() + 256, row.end()))));

    columns.resize(8);
    row.resize(8);
    EXPECT_THAT(test::readRtf(exported(*listOf(columns, {row}), ExportFormat::RichText)),
                ElementsAre("v0|v1|v2|v3|v4|v5|v6|v7"));
}

TEST(Export, ATextThatRunsOverPagesIsWholeAgain)
{
    // The text has 33,890 characters in words and 6,999 spaces, 40,889 in all. A cell holds at
    // most 32,767, so the workbook needs a second row for the other 8,122, even if that splits a
    // word.
    std::string words;
    for (int word = 0; word < 7000; ++word)
        words += (word > 0 ? " w" : "w") + std::to_string(word);

    for (const auto progId : {Field::progId, RichEdit::progId}) {
        SCOPED_TRACE(progId);
        const auto report = reportOf({{"Note", FieldType::LongVarWChar}}, {{words}});
        const auto control = report->Sections.Item("Detail")->Controls.Add(progId);
        control->setBounds({0, 0, 9000, 270});
        control->DataField = "Note";

        EXPECT_THAT(test::readRtf(exported(*report, ExportFormat::RichText)), ElementsAre(words));
        // Proves that the text really ran over several pages; the count is valid because exported
        // has already run the report.
        EXPECT_GT(report->Pages->Count(), 2);
        EXPECT_THAT(test::readWorkbook(exported(*report, ExportFormat::Spreadsheet)).at(0),
                    ElementsAre(SheetRow{words.substr(0, 32767)}, SheetRow{words.substr(32767)}));
    }
}

TEST(Export, APageHeaderThatChangesIsKept)
{
    const auto report = listOf({{"Name"}}, {{"Ada"}, {"Ben"}});
    // The height keeps the two records on separate pages, so the header is worked out anew for
    // Ben. A header with unchanged text would appear once, as in the charges report.
    report->Sections.Item("Detail")->Height = 12000;
    addField(*report->Sections.Item("PageHeader"), "=\"For \" & Name", 0);

    EXPECT_THAT(test::readRtf(exported(*report, ExportFormat::RichText)),
                ElementsAre("For Ada", "Ada", "For Ben", "Ben"));
}

TEST(Export, RowsBeyondOneSheetGoOnToTheNext)
{
    std::vector<std::vector<Variant>> rows;
    // Rows r0 to r65535 fill the 65,536 rows of a sheet and leave two over. The page sections have
    // no controls here and add no rows.
    for (int row = 0; row < 65538; ++row)
        rows.push_back({"r" + std::to_string(row)});
    const auto sheets = test::readWorkbook(exported(*listOf({{"Row"}}, std::move(rows)), ExportFormat::Spreadsheet));

    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].back(), SheetRow{"r65535"});
    EXPECT_THAT(sheets[1], ElementsAre(SheetRow{"r65536"}, SheetRow{"r65537"}));
}

TEST(Export, AFailureLeavesTheOldFile)
{
    test::writeProfileFile("drive_c/report.pdf", "old");
    EXPECT_ERROR(ErrorCode::InvalidCall, ExportFilter{ExportFormat::Pdf, "c:\\report.pdf"}.Export({}));
    EXPECT_EQ(system::readFile(test::profilePath("drive_c/report.pdf")), "old");

    const auto report = chargesByProvider();
    report->Run();
    // The three formats share one path, since the format argument and not the extension decides
    // what is written. Checking the contents in each round shows which format damaged the file.
    for (const auto format : {ExportFormat::Pdf, ExportFormat::Spreadsheet, ExportFormat::RichText}) {
        const ExportFilter filter{format, "c:\\report.pdf"};
        EXPECT_EQ(test::errorOnAFullDisk(100, [&] { filter.Export(report->Pages->pages()); }).number(),
                  static_cast<std::int32_t>(ErrorCode::FileAccess));
        EXPECT_EQ(system::readFile(test::profilePath("drive_c/report.pdf")), "old");
    }
}

} // namespace
} // namespace qpx::reportkit
