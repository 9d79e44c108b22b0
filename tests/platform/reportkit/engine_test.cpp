/*
 * Runs reports over small recordsets and checks what lands on which page. A test builds a report,
 * adds controls and perhaps scripts, runs it, and compares either the laid-out items or the text
 * of the printed PDF. In the expected lists there is one entry per page, with one string per
 * printed section and its texts joined by "|". Positions are in twips from the edge of the sheet,
 * so 1440, the default margin, is added to those within a section. Most cases are chosen so that
 * one twip, line or row more would change the number of pages.
 */
#include "tests/platform/reportkit/reports.h"

#include "platform/reportkit/text/rtf_reader.h"
#include "platform/system/clock.h"

#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/spool.h"

namespace qpx::reportkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Letter paper is 15840 high, less two margins of 1440.
constexpr Twips bodyHeight = 12960;

// The rows are already in group order, since a group ends where its value changes. "Bell" stands
// in both clinics, one amount is Null and one number of visits is 0, for counting and dividing.
// The amounts come to 30 in North, 70 in South and 100 together.
data::RecordsetPtr charges()
{
    using enum data::FieldType;
    return data::Recordset::create({{"Clinic"}, {"Patient"}, {"Amount", Currency}, {"Visits", Integer}},
                                   {
                                       {"North", "Abel", 10, 2},
                                       {"North", "Abel", 20, 0},
                                       {"North", "Bell", Null(), 1},
                                       {"South", "Bell", 70, 4},
                                   });
}

Field& addSummary(Section& section, SummaryKind kind, std::string group = {},
                  SummaryFunction function = SummaryFunction::Sum)
{
    // Each new field goes 1440 further right than the last, so the texts are joined in the order
    // in which the fields were added.
    Field& field = addField(section, "Amount", section.Controls.Count() * 1440);
    field.SummaryType = kind;
    field.SummaryGroup = std::move(group);
    field.SummaryFunc = function;
    return field;
}

// With the running scope this is the number of the page. A caller that sets the scope back to None
// gets the number of pages in the report.
Field& addPageNumber(Section& section, Twips left = 0)
{
    Field& field = addField(section, "", left);
    field.SummaryType = SummaryKind::PageCount;
    field.SummaryRunning = RunningScope::Report;
    return field;
}

/// "w1 w2 w3 …"
std::string words(int count)
{
    std::string text = "w1";
    for (int number = 2; number <= count; ++number)
        text += " w" + std::to_string(number);
    return text;
}

// Works with or without a run beforehand. It reads the newest job, because a test may print the
// same report more than once.
std::vector<test::PdfPage> printed(Report& report)
{
    test::installFilePrinters({"Office"});
    report.PrintReport(false);
    return test::readPdf(test::spooledJobs().back().pdf);
}

TEST(Engine, NestsGroupsAndTotalsThemWhereverTheTotalStands)
{
    const auto report = reportOver(charges());
    auto& sections = report->Sections;
    addField(*sections.Item("Detail"), "Amount");
    const auto patient = sections.Insert(0, "PatientHeader", SectionType::GroupHeader, 0);
    patient->DataField = "Patient";
    // A hidden header prints nothing but still divides the rows, so the footers for Abel and Bell
    // appear.
    patient->Visible = false;
    // Inserted at 0 as well, and therefore outside the patient group, which moves down by one.
    const auto clinic = sections.Insert(0, "ClinicHeader", SectionType::GroupHeader, 270);
    clinic->DataField = "Clinic";
    addField(*clinic, "Clinic");
    // The group may be named by its header or its footer, in any case of letters. The total stands
    // above the rows that it adds up, so "North|30" has to be known before "10" and "20" are
    // printed.
    addSummary(*clinic, SummaryKind::Subtotal, "clinicfooter");

    const auto patientFooter = sections.Add("PatientFooter", SectionType::GroupFooter, 270);
    addField(*patientFooter, "Patient");
    addSummary(*patientFooter, SummaryKind::Subtotal, "PatientHeader");
    const auto clinicFooter = sections.Add("ClinicFooter", SectionType::GroupFooter, 270);
    // North has three rows, but the one without an amount is not counted, which gives 2. The
    // distinct patients are Abel and Bell, also 2.
    addSummary(*clinicFooter, SummaryKind::Subtotal, "ClinicFooter", SummaryFunction::Count);
    addSummary(*clinicFooter, SummaryKind::Subtotal, "ClinicFooter", SummaryFunction::DistinctCount)
        .SummaryDistinctField = "Patient";
    // Running totals stop at the current row, giving 30 and then 100. The same total without the
    // running scope gives 100.00 in both footers.
    addSummary(*clinicFooter, SummaryKind::GrandTotal).SummaryRunning = RunningScope::Report;
    addSummary(*clinicFooter, SummaryKind::GrandTotal).OutputFormat = "#,##0.00";

    EXPECT_THAT(run(*report), ElementsAre(Texts{"North|30", "10", "20", "Abel|30", "", "Bell|0", "2|2|30|100.00", //
                                                "South|70", "70", "Bell|70", "1|1|100|100.00"}));
}

TEST(Engine, PercentagesDivideByAHiddenGrandTotalInTheFirstFooter)
{
    const auto report = reportOver(charges(), 0);
    report->Sections.Insert(0, "qpxHeader1", SectionType::GroupHeader, 0)->DataField = "Clinic";
    const auto footer = report->Sections.Add("qpxFooter1", SectionType::GroupFooter, 0);
    // The list is evaluated from left to right, so the subtotal is controls(0) and the grand total
    // controls(1), and the field added next is controls(2). The script relies on these numbers.
    for (Field* copy :
         {&addSummary(*footer, SummaryKind::Subtotal, "qpxFooter1"), &addSummary(*footer, SummaryKind::GrandTotal)}) {
        // Hidden and without size, both fields still get their values. The script divides 30 by
        // 100 and 70 by 100.
        copy->setBounds({});
        copy->Visible = false;
    }
    addField(*footer, "").OutputFormat = "0.00%";
    footer->Script = R"(sub OnBeforePrint
        rpt.sections("qpxFooter1").controls(2).datavalue = rpt.sections("qpxFooter1").controls(0).datavalue  / rpt.sections("qpxFooter1").controls(1).datavalue
        end sub)";

    EXPECT_THAT(run(*report), ElementsAre(Texts{"30.00%", "70.00%"}));
    // Hidden controls leave no item on the page, so the percentage is item 0. Its value stays the
    // plain 0.3, and the format touches the text alone.
    EXPECT_EQ(std::get<TextItem>(report->Pages->pages()[0].items[0]).value, Variant(0.3));
}

TEST(Engine, AFormulaThatCannotBeWorkedOutIsEmptyAndAScriptMayTakeOver)
{
    const auto report = reportOver(charges());
    const auto detail = report->Sections.Item("Detail");
    // The four rows give 10 / 2, 20 / 0, Null / 1 and 70 / 4. The second and the third have no
    // result and print nothing, without stopping the run. The design text of a field whose column
    // is missing is not printed either.
    addField(*detail, "= [Amount] / [Visits]").OutputFormat = "#,##0.00";
    addField(*detail, "= [Amount] / [Visits]", 1440).Name = "fldCalcField1";
    addField(*detail, "No Such Column", 2880).Text = "design text";
    detail->Script = R"(sub OnBeforePrint
        rpt.sections("detail").controls("fldCalcField1").datafield = ""
        if rpt.sections("detail").controls("dcRptData").Recordset.Fields("Visits") = 0 then
        rpt.sections("Detail").controls("fldCalcField1").datavalue = 0
        else
        rpt.sections("Detail").controls("fldCalcField1").datavalue = rpt.sections("detail").controls("dcRptData").Recordset.Fields("Amount") / rpt.sections("detail").controls("dcRptData").Recordset.Fields("Visits")
        end if
        end sub)";

    EXPECT_THAT(run(*report), ElementsAre(Texts{"5.00|5|", "|0|", "||", "17.50|17.5|"}));
    // The script emptied this property during the run. The design comes back afterwards, or a
    // second run would start without the formula.
    EXPECT_EQ(detail->Controls.Item("fldCalcField1")->DataField, "= [Amount] / [Visits]");
}

TEST(Engine, RunsAgainFromTheSameRowAndLeavesTheCursorAlone)
{
    const auto rows = charges();
    const auto report = reportOver(rows);
    const auto detail = report->Sections.Item("Detail");
    addField(*detail, "Amount");
    // The data control is controls(0), so controls(1) is the field. If its shift of 100 outlived
    // the run, the pages of the second run would differ from the first.
    detail->Script = "sub OnFormat\nrpt.sections(0).controls(1).left = rpt.sections(0).controls(1).left + 100\nend sub";
    detail->Controls.Item<DataControl>("dcRptData")->MaxRows = 2;
    // The run starts at the recordset's current row, here the second, and MaxRows limits it to
    // two: 20 and the empty amount.
    rows->MoveNext();

    EXPECT_THAT(run(*report), ElementsAre(Texts{"20", ""}));
    EXPECT_EQ(rows->currentRow(), 1U);
    const Bytes first = report->Pages->Save();

    // Moves the cursor past the last row. The second run still begins where the first one did and
    // leaves the cursor at the end.
    rows->moveTo(4);
    report->Run();
    EXPECT_EQ(report->Pages->Save(), first);
    EXPECT_TRUE(rows->eof());
}

TEST(Engine, NoRowsGivesTheHeadings)
{
    const auto report = reportOver(data::Recordset::create({{"Amount", data::FieldType::Double}}));
    addLabel(*report->Sections.Item("Detail"), "detail");
    addLabel(*report->Sections.Insert(0, "PageHeader", SectionType::PageHeader, 270), "page");
    // The run-time list gives this section less height than its headings need.
    addLabel(*report->Sections.Insert(0, "ReportHeader", SectionType::ReportHeader, 50), "report", 0, 50);
    addSummary(*report->Sections.Add("ReportFooter", SectionType::ReportFooter, 270), SummaryKind::GrandTotal);

    EXPECT_THAT(run(*report), ElementsAre(Texts{"report", "page", "0"}));
    // The label ends at 50 + 270 = 320, so the header grows from 50 to 320 and the page header
    // follows directly below.
    EXPECT_EQ(report->Pages->pages()[0].strips[1].top, 1440 + 320);
}

TEST(Engine, PageFurnitureKnowsItsNumberTheCountAndItsRows)
{
    // Header and footer take 600 of 12960, which leaves room for two rows of 6000, so five rows
    // need three pages. The header shows the first row of its page and the footer the last.
    const auto report = reportOver(rowsOf({"a", "b", "c", "d", "e"}), 6000);
    addField(*report->Sections.Item("Detail"), "Text");
    addPageNumber(*report->Sections.Item("Detail"), 1440);
    const auto header = report->Sections.Insert(0, "PageHeader", SectionType::PageHeader, 300);
    addPageNumber(*header);
    addPageNumber(*header, 1440).SummaryRunning = RunningScope::None;
    addField(*header, "Text", 2880);
    addField(*report->Sections.Add("PageFooter", SectionType::PageFooter, 300), "Text");

    EXPECT_THAT(run(*report), ElementsAre(Texts{"1|3|a", "a|1", "b|1", "b"}, Texts{"2|3|c", "c|2", "d|2", "d"},
                                          Texts{"3|3|e", "e|3", "e"}));
    // The last page has a single row, but its footer stands at the bottom of the page and not
    // under that row.
    EXPECT_EQ(report->Pages->pages()[2].strips.back().top, 1440 + bodyHeight - 300);

    // A header that fills the page leaves nothing for rows, so the run has to end with an error
    // instead of adding pages forever.
    header->Height = bodyHeight;
    EXPECT_THAT(test::errorOf([&] { report->Run(); }).description(), HasSubstr("no room"));
}

TEST(Engine, APageCountThatTakesMoreRoomIsCountedAgain)
{
    // Five rows fill a page under a header of one line. "1" fits the header's box, and "10" wraps to a second line.
    const auto report = reportOver(rowsOf(std::vector<Variant>(50, "row")), (bodyHeight - 270) / 5);
    addField(*report->Sections.Item("Detail"), "Text");
    Field& count = addPageNumber(*report->Sections.Insert(0, "PageHeader", SectionType::PageHeader, 270));
    count.SummaryRunning = RunningScope::None;
    count.Font.name = "Courier New";
    count.Width = 100;

    // The first layout gives 50 / 5 = 10 pages. "10" needs two lines, the taller header leaves
    // room for four rows, and 50 / 4 makes 13 pages. The count that is printed has to be the one
    // from the final layout.
    report->Run();
    const auto& pages = report->Pages->pages();
    ASSERT_THAT(pages, SizeIs(13));
    EXPECT_EQ(std::get<TextItem>(pages.back().items[0]).text, "13");
}

TEST(Engine, APageFooterThatTheLastRowMakesTallerStaysOnItsPaper)
{
    // Two rows take 12000, so at most 960 twips remain for the footer. The text of the last row
    // would need more lines than that, and it is cut with an ellipsis instead of running into the
    // margin.
    const auto report = reportOver(rowsOf({"a", words(40)}), 6000);
    addLabel(*report->Sections.Item("Detail"), "row");
    addField(*report->Sections.Add("PageFooter", SectionType::PageFooter, 270), "Text");

    const auto page = printed(*report).at(0);
    EXPECT_THAT(page.lines(),
                ElementsAre("row", "row", testing::AllOf(testing::StartsWith("w1 w2"), testing::EndsWith("…"))));
    EXPECT_LE(page.words.back().bottom, 1440 + bodyHeight + 20);
}

TEST(Engine, BreaksPagesWithoutBlankOnes)
{
    const struct {
        const char* what;
        Twips detailHeight;
        Twips fieldTop;
        std::size_t pages;
    } cases[] = {
        {"three fill a page exactly", bodyHeight / 3, 0, 1},
        {"one twip more", bodyHeight / 3 + 1, 0, 2},
        {"each fills a page", bodyHeight, 0, 3},
        {"a label as tall as its paper", bodyHeight + 50, bodyHeight - 220, 3},
        {"only blank space is left over", bodyHeight * 3, 0, 3},
        {"the text is on the second page of each", bodyHeight + 1000, bodyHeight + 500, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto report = reportOver(rowsOf({"a", "b", "c"}), c.detailHeight);
        addField(*report->Sections.Item("Detail"), "Text", 0, c.fieldTop);
        // An empty footer of 360 does not fit after a full page, and it must not open a new one
        // just for itself.
        report->Sections.Add("ReportFooter", SectionType::ReportFooter, 360);
        EXPECT_THAT(run(*report), SizeIs(c.pages));
    }
}

TEST(Engine, AGroupHeaderStaysWithItsFirstRow)
{
    const auto report = reportOver(rowsOf({"a", "a", "b"}), 6000);
    addLabel(*report->Sections.Item("Detail"), "row");
    const auto header = report->Sections.Insert(0, "Header", SectionType::GroupHeader, 270);
    header->DataField = "Text";
    addField(*header, "Text");
    // After the first group 690 twips are free. The header of 270 would fit there but its row of
    // 6000 would not, so both move on.
    EXPECT_THAT(run(*report), ElementsAre(Texts{"a", "row", "row"}, Texts{"b", "row"}));

    // The page has room for the header and the row as it was designed, and not for the row once it has grown.
    std::vector<Variant> texts(19, "a");
    texts.push_back("b\nb\nb\nb\nb");
    const auto grown = reportOver(rowsOf(texts), 600);
    addField(*grown->Sections.Item("Detail"), "Text");
    const auto grownHeader = grown->Sections.Insert(0, "Header", SectionType::GroupHeader, 270);
    grownHeader->DataField = "Text";
    addLabel(*grownHeader, "header");
    const auto pages = run(*grown);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[1], ElementsAre("header", "b\nb\nb\nb\nb"));
}

TEST(Engine, GrowingAndShrinkingMoveWhatStandsBelow)
{
    const auto report = reportOver(rowsOf({"one\r\ntwo\r\nthree", Null()}), 600);
    const auto detail = report->Sections.Item("Detail");
    detail->CanShrink = true;
    Field& field = addField(*detail, "Text");
    field.CanShrink = true;
    // The label starts 30 below the field's end at 270, and this gap is kept: it lands at the
    // grown height plus 30, or at 30 when the empty field shrinks to nothing.
    addLabel(*detail, "below", 0, 300);
    const Twips grown = 3 * lineHeightOf(field.Font);

    report->Run();
    const Page& page = report->Pages->pages()[0];
    EXPECT_EQ(boundsOf(page.items[1]).top, page.strips[0].top + grown + 30);
    EXPECT_EQ(page.strips[0].height, 600 + grown - 270);
    // A Null still makes an item, so each row has two and item 3 is the label of the second row.
    // Its section shrinks by the field's 270, from 600 to 330.
    EXPECT_EQ(boundsOf(page.items[3]).top, page.strips[1].top + 30);
    EXPECT_EQ(page.strips[1].height, 330);

    field.CanGrow = false;
    report->Run();
    EXPECT_THAT(printed(*report)[0].lines(), ElementsAre("one…", "below", "below"));
    // On a single line the line ends become blanks, and nothing is cut off.
    field.MultiLine = false;
    report->Run();
    EXPECT_THAT(printed(*report)[0].lines(), ElementsAre("one two three", "below", "below"));
}

TEST(Engine, TextThatDoesNotFitIsSqueezedAndThenEndsInAnEllipsis)
{
    // Each character is 120 twips wide, so the box holds six, and ten when they are squeezed.
    const struct {
        const char* text;
        bool wraps;
        bool grows;
        Texts lines;
    } cases[] = {
        {"12,345.67", false, false, {"12,345.67"}},
        {"12,345,678.90", false, false, {"12,345,67…"}},
        {"padded                        ", false, false, {"padded"}},
        {"12,345.67", true, true, {"12,345.67"}},
        {"12,345,678.90", true, true, {"12,345", ",678.90"}},
        {"12,345,678.90", true, false, {"12,345…"}},
        {"   12,345.67", true, false, {"12,345.67"}},
        {"whole\r\n\r\n", true, false, {"whole"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto report = reportOver(rowsOf({c.text}));
        Field& field = addField(*report->Sections.Item("Detail"), "Text", 0, 0, 730);
        field.Font.name = "Courier New";
        field.Alignment = TextAlignment::Right;
        field.WordWrap = c.wraps;
        field.CanGrow = c.grows;

        const auto page = printed(*report).at(0);
        EXPECT_EQ(page.lines(), c.lines);
        // The text is aligned to the right, so whether squeezed, wrapped or cut, its words must
        // end at the box's edge.
        for (const auto& word : page.words)
            EXPECT_NEAR(word.right, 1440 + 730, 5);
    }
}

TEST(Engine, NothingGrowsOutOfASectionThatMayNotGrow)
{
    const auto report = reportOver(rowsOf({"one\ntwo\nthree", "four\nfive"}), 500);
    const auto detail = report->Sections.Item("Detail");
    detail->CanGrow = false;
    addField(*detail, "Text");
    const auto rich = detail->Controls.Add<RichEdit>();
    rich->DataField = "Text";
    rich->Left = 2000;
    // Two lines fit into the section's 500 twips, so in the second row both controls grow within
    // it. Three do not fit, and each control falls back to the single line of its own box with an
    // ellipsis.
    EXPECT_THAT(printed(*report).at(0).lines(), ElementsAre("one… one…", "four four", "five five"));
}

TEST(Engine, TheBorderedCellsOfARowEndTogether)
{
    const auto report = reportOver(rowsOf({"one\ntwo\nthree"}));
    const auto detail = report->Sections.Item("Detail");
    addField(*detail, "Text");
    // One bordered side is enough. The label has a single line of text but is stretched to the
    // bottom of its grown neighbour, so that the line runs down the whole row.
    addLabel(*detail, "cell", 1440).Border.LeftStyle = PenStyle::Solid;

    report->Run();
    const auto& items = report->Pages->pages()[0].items;
    EXPECT_EQ(boundsOf(items[1]).bottom(), boundsOf(items[0]).bottom());
}

TEST(Engine, OnAFormNothingLeavesItsBox)
{
    const auto report = reportOver(nullptr, bodyHeight);
    const auto detail = report->Sections.Item("Detail");
    detail->Controls.Add<Image>()->setBounds({0, 0, report->PrintWidth, bodyHeight});
    // The heading's 14 points are 280 twips before any line spacing, more than its box of 270. It
    // must not push down the label at 300, nor the full-page image on to a second page.
    addLabel(*detail, "Heading").Font.size = 14;
    addLabel(*detail, "box", 5000, 300);

    ASSERT_THAT(run(*report), SizeIs(1));
    EXPECT_EQ(boundsOf(report->Pages->pages()[0].items[2]).top, 1440 + 300);
}

TEST(Engine, ATallSectionIsSplitBetweenLinesAndLosesNoWord)
{
    const std::string text = words(1500);
    const auto report = reportOver(rowsOf({text}), 600);
    const auto detail = report->Sections.Item("Detail");
    addField(*detail, "Text", 0, 0, 4000);
    // Its lines do not stand level with the field's.
    const auto rich = detail->Controls.Add<RichEdit>();
    rich->DataField = "Text";
    rich->setBounds({4500, 0, 4000, 270});
    // The larger font puts the line ends of the two columns at different heights, so no single cut
    // suits both, and each column has to be divided at a line of its own.
    rich->Font.size = 13;
    addLabel(*detail, "end", 0, 300);

    std::string columns[2];
    const auto pages = printed(*report);
    for (const auto& page : pages) {
        for (const auto& word : page.words) {
            // The comparison gives 0 or 1 and so picks the column. The words have running numbers,
            // so one that is lost, doubled or out of order shows up in the comparison below.
            columns[word.left > 1440 + 4400] += word.text + " ";
            EXPECT_GE(word.top, 1440 - 20);
            EXPECT_LE(word.bottom, 1440 + bodyHeight + 20);
        }
    }
    EXPECT_GT(pages.size(), 5U);
    EXPECT_EQ(columns[0], text + " end ");
    EXPECT_EQ(columns[1], text + " ");

    // The exports put the parts together again.
    std::string parts[2];
    for (const Page& page : report->Pages->pages()) {
        for (const Item& item : page.items) {
            if (const auto* const part = std::get_if<TextItem>(&item))
                parts[0] += part->text;
            else
                parts[1] += std::get<RichTextItem>(item).text.plainText();
        }
    }
    // The parts join without a gap or a doubled blank, so a cut between lines has to keep the
    // blank at which the line was broken.
    EXPECT_THAT(parts, ElementsAre(text + "end", text));
}

TEST(Engine, PaginationEndsThoughNoLineFitsOnAPage)
{
    const auto report = reportOver(rowsOf({"ABC"}));
    // A line of 1000 points is over 20000 twips high, more than the whole page. One character is
    // placed on each page anyway, since waiting for a page with enough room would never end.
    addField(*report->Sections.Item("Detail"), "Text").Font.size = 1000;
    EXPECT_THAT(run(*report), ElementsAre(Texts{"A"}, Texts{"B"}, Texts{"C"}));
}

TEST(Engine, RefusesToSpreadASectionOverMillionsOfPages)
{
    const auto report = reportOver(rowsOf({"a"}), maxLength);
    // Two margins and one twip leave a body of one twip, so the section would need a page for each
    // twip of its height. The label at the far end keeps the lower part from being dropped as
    // blank.
    report->PageSettings.PaperHeight = 2 * 1440 + 1;
    Section& detail = *report->Sections.Item("Detail");
    detail.Controls.Add<Shape>()->Height = maxLength;
    addLabel(detail, "End", 0, maxLength - 300);
    EXPECT_ERROR(ErrorCode::Overflow, report->Run());
}

TEST(Engine, AWideReportContinuesSidewaysWithoutCuttingAColumn)
{
    // Between the margins there are 9360 twips. Two columns end at 8000 and the third would end at
    // 12000, so the second band begins at 8000. A row of 7000 has a page to itself, and both bands
    // of a row come before the next row: two rows make four pages.
    const auto report = reportOver(rowsOf({"x", "y"}), 7000);
    const auto detail = report->Sections.Item("Detail");
    for (int column = 0; column < 3; ++column)
        addField(*detail, "=[Text] & " + std::to_string(column), column * 4000, 0, 4000);
    // Far wider than a page, this label is not spread over further bands. It is narrowed to the
    // printable edge, and its text wraps there without losing a word.
    addLabel(*detail, words(60), 12000, 0, 50000);
    report->PrintWidth = 62000;

    const auto pages = run(*report);
    ASSERT_THAT(pages, SizeIs(4));
    EXPECT_THAT(pages[2], ElementsAre("y0|y1"));
    EXPECT_THAT(pages[3], ElementsAre("y2|" + words(60)));
    const Page& right = report->Pages->pages()[1];
    EXPECT_EQ(right.bandLeft, 8000);
    EXPECT_EQ(boundsOf(right.items[0]).left, 1440);
    EXPECT_EQ(boundsOf(right.items[1]).right(), right.sheet.printable().right());

    // A letterhead is a little wider than its margins allow, and a caption may be wider than its report.
    const auto letter = reportOver(nullptr);
    // 15 twips more than the 9360 available. So small an excess makes no second band, and neither
    // does the caption that is wider than the report itself.
    letter->PrintWidth = 9375;
    addLabel(*letter->Sections.Item(0), "wide", 0, 0, 14400);
    addLabel(*letter->Sections.Item(0), "edge", 8375, 0, 1000);
    EXPECT_THAT(run(*letter), ElementsAre(Texts{"wide|edge"}));

    // The run-time list moves a first column that is too wide to the next band.
    const auto list = reportOver(nullptr);
    list->PrintWidth = 32000;
    // The label starts beyond the first band, which would be blank and is therefore left out. One
    // page remains.
    addLabel(*list->Sections.Item(0), "memo", 15250, 0, 16000);
    EXPECT_THAT(run(*list), ElementsAre(Texts{"memo"}));
}

TEST(Engine, ALetterMergesEachRowIntoItsTemplateOnAPageOfItsOwn)
{
    const auto report = reportOver(rowsOf({"[!Other] {\\b x}", Null(), words(3000), "Zed"}), 8000);
    const auto detail = report->Sections.Item("Detail");
    const auto body = detail->Controls.Add<RichEdit>();
    body->setBounds({0, 0, 9360, 8000});
    // The mark for "Text" is split by a change to bold in its middle and still has to be found.
    body->setText("{\\rtf1 Dear [!Te{\\b xt]}, [!Other]}");
    detail->Script = R"(sub OnFormat
        if not isnull(rpt.sections("detail").controls("dcRptData").recordset.Fields("Text")) then
        rpt.sections("detail").controls("RichEdit1").replacefield  "Text", rpt.sections("detail").controls("dcRptData").recordset.Fields("Text")
        end if
        rpt.sections("detail").controls("RichEdit1").replacefield  "Other", "hello"
        end sub)";

    const auto pages = run(*report);
    // What is put in is plain text: its own "[!Other]" is not replaced by the second call, and its
    // braces are not read as formatting. In the next row the value is Null, the script skips the
    // call, and the mark stays as it is.
    EXPECT_THAT(pages[0], ElementsAre("Dear [!Other] {\\b x}, hello"));
    EXPECT_THAT(pages[1], ElementsAre("Dear [!Text], hello"));
    // The long letter covers several pages, so the last two are counted from the end.
    EXPECT_THAT(pages.end()[-2], ElementsAre(testing::EndsWith("w3000, hello")));
    EXPECT_THAT(pages.back(), ElementsAre("Dear Zed, hello"));
}

TEST(Engine, ALetterBreaksWhereItAsksToAndBringsItsGroupHeaderAlong)
{
    const auto report =
        reportOver(rowsOf({"{\\rtf1 a\\par\\page b\\par\\pagebb c}", "{\\rtf1\\page d\\page\\par}"}), bodyHeight);
    const auto body = report->Sections.Item("Detail")->Controls.Add<RichEdit>();
    body->DataField = "Text";
    // The body alone is as high as the page, so with the header of 270 it cannot fit. The header
    // still stays with the first part and gets no page of its own.
    body->Height = bodyHeight;
    const auto header = report->Sections.Insert(0, "Header", SectionType::GroupHeader, 270);
    header->DataField = "Text";
    addLabel(*header, "patient");

    EXPECT_THAT(run(*report), ElementsAre(Texts{"patient", "a"}, Texts{"b"}, Texts{"c"}, Texts{"patient", "d"}));
}

TEST(Engine, BlanksThatGiveWayToAParagraphsFirstWordLeaveItAParagraph)
{
    // No line of the box holds the blanks and the word together.
    const std::string blanks(12, ' ');
    std::string rtf = "{\\rtf1 a\\par\\page " + blanks + "b";
    for (int paragraph = 0; paragraph < 100; ++paragraph)
        rtf += "\\par " + blanks + "w" + std::to_string(paragraph);
    const auto report = reportOver(rowsOf({rtf + "}"}), 270);
    const auto body = report->Sections.Item("Detail")->Controls.Add<RichEdit>();
    body->DataField = "Text";
    body->Font.name = "Courier New";
    // Ten characters of 120 twips fit on a line, so twelve blanks alone are already too wide.
    body->Width = 1200;

    const auto pages = run(*report);
    ASSERT_THAT(pages, SizeIs(3));
    EXPECT_THAT(pages[0], ElementsAre("a"));
    EXPECT_THAT(pages[1], ElementsAre(testing::StartsWith(blanks + "b\r\n" + blanks + "w0\r\n")));
    // Each page begins with a paragraph of its own.
    std::string paragraphs;
    // The pages are joined by a line end and compared with the whole text read at once. This comes
    // out equal only if no page begins in the middle of a paragraph and the blanks are kept.
    for (const Page& page : report->Pages->pages())
        paragraphs += (paragraphs.empty() ? "" : "\r\n") + std::get<RichTextItem>(page.items.at(0)).text.plainText();
    EXPECT_EQ(paragraphs, readRichText(rtf + "}", {}).plainText());
}

TEST(Engine, ALetterheadsBodyBeginsUnderItsHeader)
{
    const auto report = reportOver(rowsOf({"{\\rtf1 " + words(1000) + "}"}), 1035);
    addLabel(*report->Sections.Insert(0, "ReportHeader", SectionType::ReportHeader, 2880), "head");
    const auto body = report->Sections.Item("Detail")->Controls.Add<RichEdit>();
    body->DataField = "Text";
    body->setBounds({0, 0, 7000, 1080});
    body->Font.size = 8;
    // The body of the page is now 11400 high, and 8520 of it are left under the header. The letter
    // needs more than that, but it must begin on the first page and be split, not move to the
    // second as a whole.
    report->PageSettings.BottomMargin = 3000;

    const auto pages = run(*report);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[0], ElementsAre("head", testing::StartsWith("w1 w2")));
}

TEST(Engine, WhatTheReportsScriptSetsAtTheStartLastsThroughTheRun)
{
    const auto report = reportOver(rowsOf({"a", "b"}), 1035);
    const auto detail = report->Sections.Item("Detail");
    detail->Controls.Add<Shape>()->Height = 500;
    addField(*detail, "Text");
    // The height of 500 is put into the tag and then set to 0. If this were undone before a row is
    // laid out, the tag would be lost and the next script could not read it.
    report->Script = R"(Sub OnReportStart
        rpt.sections("detail").controls("Shape1").tag = rpt.sections("detail").controls("Shape1").height
        rpt.sections("detail").controls("Shape1").height = 0
        End Sub)";
    // In the last assignment the second "=" compares, so the font is bold just where the text is
    // "b".
    detail->Script = R"(sub OnBeforePrint
        rpt.sections("detail").controls(1).height = cint(rpt.sections("detail").controls(1).tag) + 1
        rpt.sections("detail").controls(2).font.bold = rpt.sections("detail").controls(2).text = "b"
        end sub)";

    report->Run();
    const auto& items = report->Pages->pages()[0].items;
    // Each row gives a shape and a text, so item 2 is the shape of the second row. It is 501 high,
    // 500 from the tag plus 1, and nothing has added up from row to row.
    EXPECT_EQ(boundsOf(items[2]).height, 501);
    EXPECT_FALSE(std::get<TextItem>(items[1]).style->characters.font.bold);
    EXPECT_TRUE(std::get<TextItem>(items[3]).style->characters.font.bold);
}

TEST(Engine, PrintsTheSignatureThatTheServerGaveAndNoOther)
{
    const std::string svg = "<svg viewBox='0 0 100 20'><rect width='100' height='20'/></svg>";
    // The replies are used in order. The second carries the same picture with status 404, so it is
    // the status that has to keep it from being drawn.
    const test::ScriptedServer server({test::httpReply(svg), test::httpReply(svg, "", 404)});
    const auto report = reportOver(nullptr);
    const auto signature = report->Sections.Item(0)->Controls.Add<Signature>();

    // The picture comes while events are served, as a page's timers would be.
    const auto load = [&](const std::string& address) {
        signature->setSrc(address);
        EXPECT_EQ(signature->ReadyState(), Signature::loading);
        for (int tries = 0; tries < 1000 && signature->ReadyState() != Signature::complete; ++tries)
            system::clock().wait(system::Milliseconds(10));
        EXPECT_EQ(signature->ReadyState(), Signature::complete);
    };
    load("http://" + server.address() + "/signature?id=1");
    printed(*report);
    const auto greyAt = [](int x) { // In hundredths of an inch, half-way down the control.
        // One pixel is rendered in grey, and the last byte of the output is its value: 0 is black
        // and 255 is white.
        const auto pixel = test::runProgram({"pdftoppm", "-gray", "-r", "100", "-x", std::to_string(x), "-y", "109",
                                             "-W", "1", "-H", "1", test::spooledJobs().back().pdf});
        return static_cast<unsigned char>(pixel.output.back());
    };
    EXPECT_EQ(greyAt(150), 0);
    EXPECT_EQ(greyAt(198), 255) << "The picture keeps its shape";

    load("http://" + server.address() + "/signature?id=2");
    EXPECT_FALSE(signature->drawing);
    // A source of this kind is complete at once, without the loading state that load() insists on,
    // which is why it is set directly here.
    signature->setSrc("file:///etc/hostname");
    EXPECT_EQ(signature->ReadyState(), Signature::complete);
    EXPECT_FALSE(signature->drawing);
}

TEST(Engine, ScriptsReachNothingButTheirRun)
{
    // The list covers running, saving and paging, changes to the layout, fetching a picture, and
    // moving, closing or writing the recordset. A value can be written in three notations, and
    // each must be stopped.
    const char* const statements[] = {
        "rpt.Run",
        "x = rpt.SaveLayout()",
        "x = rpt.Pages.Count",
        "rpt.sections.remove 0",
        "rpt.sections(0).controls.add \"DDActiveReports2.Field\"",
        "rpt.sections(0).controls(\"Signature\").src = \"http://127.0.0.1:9/\"",
        "rpt.sections(0).controls(0).Recordset.MoveNext",
        "rpt.sections(0).controls(0).Recordset.Close",
        "rpt.sections(0).controls(0).Recordset.Fields(0).Value = \"x\"",
        "rpt.sections(0).controls(0).Recordset.Fields(0) = \"x\"",
        "rpt.sections(0).controls(0).Recordset(\"Text\") = \"x\"",
    };
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        // A fresh report for each statement, so that one refused run cannot influence the next.
        const auto report = reportOver(rowsOf({"a"}));
        report->Sections.Item(0)->Controls.Add<Signature>()->Name = "Signature";
        report->Sections.Item(0)->Script = std::string("sub OnFormat\n") + statement + "\nend sub";
        const Error error = test::errorOf([&] { report->Run(); });
        EXPECT_TRUE(error.is(ErrorCode::PermissionDenied)) << error.description();
        EXPECT_THAT(error.description(), HasSubstr("Detail, line 2"));
    }
}

TEST(Engine, PrintsOnThePaperThatWasChosenAfterTheRun)
{
    const auto report = reportOver(rowsOf({"Ann", "Bob"}), 1620);
    addField(*report->Sections.Item("Detail"), "Text", 90, 1350).Alignment = TextAlignment::Right;
    // On letter paper both rows share one page, as two times 1620 is far below 12960. The two
    // pages further down show that printing lays the report out again for the new paper.
    report->Run();
    // The 50 is the top margin, so the text moves down by 50, and with no left margin it starts at
    // its own 90. Row and margin are 50 higher than the paper, but that is blank space and adds no
    // pages.
    report->PageSettings = {{}, 0, 0, 50, 0};
    report->Printer.PaperSize = 259;
    report->Printer.PaperWidth = 5040;
    report->Printer.PaperHeight = 1620;
    report->Printer.Copies = 3;

    const auto pages = printed(*report);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_EQ(pages[1].width, 5040);
    EXPECT_EQ(pages[1].height, 1620);
    EXPECT_NEAR(pages[1].word("Bob").right, 90 + 1440, 10);
    EXPECT_NEAR(pages[1].word("Bob").top, 50 + 1350, 20);
    EXPECT_EQ(test::spooledJobs().back().copies, 3);
}

} // namespace
} // namespace qpx::reportkit
