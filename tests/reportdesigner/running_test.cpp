// Designed templates, run. Every figure here was worked out by hand from the rows.

#include "tests/platform/reportkit/reports.h"
#include "tests/reportdesigner/fixture.h"
#include "tests/support/page.h"
#include "tests/support/pdf.h"
#include "tests/support/profile.h"
#include "tests/support/spool.h"
#include "tests/support/stand_in_server.h"

namespace qpx::reportdesigner {
namespace {

/// A report whose Detail shows the amount and the quantity.
class Running : public DesignerTest {
protected:
    Running()
    {
        open("reports");
        designer->bIsFromFormat = true;
        // The first element is a filler, since removeControls skips it. With the label gone, the
        // page header prints nothing until a test drags a field there.
        call("removeControls", "PageHeader", std::vector<Variant>{"", "lblFilterCriteria"});
        addField("Detail", "A", "Amount");
        addField("Detail", "Q", "Qty").Left = 1800;
    }

    /// What the exported template prints, section by section.
    Texts printed(std::vector<std::vector<Variant>> rows)
    {
        // The template is loaded into a report of its own, so the figures come from what was
        // exported and not from the designer's live layout.
        Report layout;
        layout.LoadLayout(objectAs<data::Recordset>(call("exportTemplate"))->value("Template"));
        // Gives the layout's data control the test's rows in place of a server's. Each row must
        // hold the amount first and then the quantity.
        layout.Sections.findControl("dcRptData")
            ->as<reportkit::DataControl>()
            ->setRecordset(data::Recordset::create(
                {{"Amount", data::FieldType::Currency}, {"Qty", data::FieldType::Double}}, std::move(rows)));
        Texts strips;
        // A strip is the text of one printed section, its fields joined by "|". Sections without
        // text are left out, so the tests list only what shows.
        for (const Texts& onPage : reportkit::run(layout))
            std::ranges::copy_if(onPage, std::back_inserter(strips), [](const auto& strip) { return !strip.empty(); });
        return strips;
    }
};

// Operands are given as columns to AddCalcField, and as control names in parentheses to the other
// two.
TEST_F(Running, DivisionsSurviveZeroAndMissingValuesInAnyRow)
{
    call("AddCalcField", "Detail", "Amount", "Qty", 0, 0, "/");
    call("AddCalcField", "Detail", "Amount", "Qty", 0, 0, "*");
    call("AddTemplateEquationField", "Detail", "(A)", "(Q)", 0, 0, "/");
    call("AddPercentField", "Detail (A)", "Detail (Q)", 0, 0);
    // Dividing by zero gives 0.00, a missing quantity leaves all five results blank, and 6 / 4
    // gives 1.50 or 150.00%. The good row stands between the two bad ones, so an error that
    // carried over from row to row would show.
    EXPECT_THAT(printed({{5, 0}, {6, 4}, {7, Null()}}),
                ElementsAre("5|0|0.00|0.00|0.00|0.00%", "6|4|1.50|24.00|1.50|150.00%", "7|||||"));
}

// Dragging up by 900 takes a field from Detail into the page header. The percentage and the sum
// stay there and print 150.00% and 6 + 4 = 10.00; the quotient is back in Detail, and no message
// is shown.
TEST_F(Running, APercentageTakesItsCopiesAlongAndOnlyADivisionStaysInDetail)
{
    call("AddPercentField", "Detail (A)", "Detail (Q)", 3600, 0);
    call("AddCalcField", "Detail", "Amount", "Qty", 5400, 0, "/");
    call("AddCalcField", "Detail", "Amount", "Qty", 7200, 0, "+");
    user::drag("fldPercent" + stamp, 0, -900);
    user::drag("fldCalcField20240102030406", 0, -900);
    user::drag("fldCalcField20240102030407", 0, -900);
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
    EXPECT_THAT(printed({{6, 4}}), ElementsAre("150.00%|10.00", "6|4|1.50"));
}

TEST_F(Running, AnEquationThatHasLostAnOperandIsNotExported)
{
    call("AddTemplateEquationField", "Detail", "(A)", "(Q)", 3600, 0, "-");
    const std::string equation = "fldTemplateEquationField" + stamp;
    // Exports anew at each call, so the same check can be repeated after every change to the
    // layout.
    const auto refusal = [&] { return test::errorOf([&] { call("exportTemplate"); }).description(); };

    // The equation and A are moved first, so that Q alone is left in another section and is the
    // one that the message names.
    user::drag(equation, 0, -900);
    user::drag("A", 0, -900);
    EXPECT_EQ(refusal(), "The equation field " + equation + " uses Q, which is not in its section PageHeader.");
    user::drag("Q", 0, -900);
    EXPECT_THAT(printed({{6, 4}}), ElementsAre("2.00|6|4"));
    // Operands are found by name, so renaming one breaks the equation just as moving it does.
    control("A").Name = "Renamed";
    EXPECT_THAT(refusal(), HasSubstr("uses A,"));
}

TEST_F(Running, ASubtotalMovedToAnotherGroupsFooterSumsThatGroup)
{
    call("addGroup", "Qty", "Qty", 1);
    call("addGroup", "Amount", "Amount", 2);
    call("AddSubtotalField", "qpxFooter2", "Amount", 0, 0);
    // Both footers are made 600 taller first, so that the drag of 700 carries the field out of the
    // inner footer and into the outer one.
    user::drag("qpxFooter2.Bottom", 0, 600);
    user::drag("qpxFooter1.Bottom", 0, 600);
    user::drag("fldSubtotalField" + stamp, 0, 700);
    EXPECT_THAT(printed({{5, 1}, {6, 1}, {7, 2}}), testing::IsSupersetOf({"11.00", "7.00"}));
}

// The PDF must already have been written to the profile's output folder by the page that the test
// runs.
std::vector<test::PdfPage> pagesOf(const std::string& kind)
{
    return test::readPdf(test::profilePath("out/reportdesigner-" + kind + ".pdf"));
}

std::vector<Texts> linesOf(const std::vector<test::PdfPage>& pages)
{
    std::vector<Texts> lines;
    for (const test::PdfPage& page : pages)
        lines.push_back(page.lines());
    return lines;
}

// One script in the page makes templates of every kind and runs them; the checks then read the
// PDFs, the print spool and the server's tables. The server has to live to the end, because the
// last check still queries it.
TEST(DesigningPage, MakesStoresReopensAndRunsEveryKind)
{
    using testing::_;
    using testing::IsSupersetOf;
    test::makeDemoProfile();
    const test::StandInServer server;
    // Stops the test on failure, since everything below reads what this page has produced.
    ASSERT_TRUE(test::pagePasses("reportdesigner/every_kind.js", server.hostOptions()));

    // The fourth figure is the second less the first, as 300.00 - 240.00 = 60.00 taken from the
    // charges. The percentages are shares of the grand total: 1,000 of 4,000 is 25.00%, 3,000 is
    // 75.00%.
    EXPECT_THAT(linesOf(pagesOf("report")), ElementsAre(IsSupersetOf({
                                                "Service dates in March 2024",
                                                "Provider: Dr. Amara Okafor",
                                                "Ortega, Inés 300.00 240.00 60.00 30.00",
                                                "Whitlock, Mabel 500.00 125.00 375.00 93.75",
                                                "Nakamura, Ren 200.00 35.00 165.00 0.00",
                                                "Subtotal 1,000.00 25.00%",
                                                "Provider: Dr. Peter Lindqvist",
                                                "O'Dowd, Ciaran 1,200.00 900.00 300.00 100.00",
                                                "Baptiste, Léon 1,800.00 1,500.00 300.00 60.00",
                                                "Subtotal 3,000.00 75.00%",
                                                "Total 4,000.00",
                                            })));
    EXPECT_THAT(server.sql("SELECT UsedFields FROM ReportTemplate WHERE Kind = 'reports'"),
                HasSubstr(R"(<field fieldname="A/R Balance"/><field fieldname="Visits"/>)"));

    // The letters carry a date that changes with the day of the run, so only its form is compared.
    const auto date = testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]{4}");
    EXPECT_THAT(linesOf(pagesOf("letter")),
                ElementsAre(ElementsAre(date, "Dear Inés Ortega,", "Our records show this balance: 60"),
                            ElementsAre(date, "Dear Mabel Whitlock,", "Our records show this balance: 375"),
                            ElementsAre(date, "Dear Ciaran O'Dowd,", "Our records show this balance:")));

    const auto labels = pagesOf("label");
    // Must hold before the next line, which reads the first page.
    ASSERT_THAT(linesOf(labels), ElementsAre(_, Texts{"Mabel Whitlock", "902 Quarry Road", "Dunmore, OH 44212"}, _));
    EXPECT_EQ(labels[0].height, 1620);

    const auto claim = pagesOf("claim");
    ASSERT_THAT(linesOf(claim),
                ElementsAre(Texts{"ORTEGA, INES HX-204-7731", "J45.20 300.00", "X Asthma care plan attached"}));
    // Comparing the text alone would not notice a field that had shifted on the form, so its left
    // edge is checked as well, to within 20 twips.
    EXPECT_NEAR(claim[0].word("HX-204-7731").left, 7380, 20);

    // The prescription went to the printer, so it is read from the spooled job and not from the
    // output folder.
    EXPECT_THAT(linesOf(test::readPdf(test::spooledJobs().at(0).pdf)),
                ElementsAre(Texts{"Inés Ortega", "Amoxicillin 500 mg", "One capsule three times a day"}));

    EXPECT_THAT(
        linesOf(pagesOf("letterhead")),
        ElementsAre(IsSupersetOf({"Marlow Family Practice", "Dr. Hanna Weiss",
                                  "Thank you for seeing Mabel Whitlock at short notice.", "Enc: ECG tracing"})));
    EXPECT_THAT(server.sql("SELECT COUNT(*) FROM SignatureRequest"), testing::StartsWith("2"));
}

} // namespace
} // namespace qpx::reportdesigner
