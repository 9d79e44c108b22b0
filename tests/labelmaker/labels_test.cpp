/*
 * Prints label rows through LabelMaker and reads the jobs back, comparing both the words and their
 * places in twips, 1440 to the inch. Each row starts from the values of one patient; labelRows
 * puts a test's changes over them, and the fixture's print() returns the pages of the new jobs in
 * row order. The same rows go to two printers, one served with report layouts and one with lines
 * of text, so that their words can be compared. The last tests call the text layouts directly and
 * feed PrintLabelsFromXML from a fake data object.
 */
#include "labelmaker/label_maker.h"
#include "labelmaker/text_labels.h"
#include "platform/automation/classes.h"
#include "tests/support/automation.h"
#include "tests/support/fake_call_object.h"
#include "tests/support/forms.h"
#include "tests/support/pdf.h"
#include "tests/support/spool.h"

#include <map>

namespace qpx::labelmaker {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Values = std::map<std::string, Variant>;

// The two names differ only in the server and in the case of the model, yet they lead to different
// output: pages 1620 twips high on the first, 1440 on the second.
const std::string reportPrinter = "\\\\PS1\\OKIDATA ML320";
const std::string textPrinter = "\\\\PS2\\Okidata ML320";

// The keys double as the recordset's columns. Names and addresses carry stops and commas because
// the A0 and A1 labels drop most of them, while the C and L labels print them as they are. The
// three Space entries are the separators between fields.
const Values patient{
    {"LabelType", "A0"},
    {"FirstName", "Mary-Ann"},
    {"Middle", "J."},
    {"LastName", "O'Neil, Jr."},
    {"Address1", "12 Elm St."},
    {"Address2", "Apt. 2"},
    {"City", "St. Paul"},
    {"State", "MN"},
    {"Zip", "55101"},
    {"NOKFirstName", "Pat"},
    {"NOKMiddle", "T."},
    {"NOKLastName", "Lee"},
    {"NOKAddress1", "4 Oak"},
    {"NOKAddress2", ""},
    {"NOKCity", "St. Cloud"},
    {"NOKState", "MN"},
    {"NOKZip", "56301"},
    {"SSN", "900-12-3456"},
    {"DOB", "4/9/1961"},
    {"PatientId", "12345"},
    {"CurrentYear", "2012"},
    {"CareProvider", "Dr. Chen"},
    {"VisitDate", "3/5/2012"},
    {"IPPlanName", "North"},
    {"IPAddressLine1", "Box 9"},
    {"IPCity", "Eagan"},
    {"IPState", "MN"},
    {"IPZip", "55121"},
    {"PolicyNumber", "P7"},
    {"GroupNumber", "G8"},
    {"Insured", "Self"},
    {"SingleSpace", " "},
    {"DoubleSpace", "  "},
    {"CommaSpace", ", "},
};

/// Each row is the patient's, but for the values that it gives.
data::RecordsetPtr labelRows(const std::vector<Values>& changes)
{
    std::vector<data::Column> columns;
    // Columns and cells are both filled by walking the patient map, whose order is fixed, so each
    // value lands under its own name. A change under a name the patient lacks is ignored, and one
    // to Null counts as a change.
    for (const auto& [name, value] : patient)
        columns.push_back({name});
    std::vector<std::vector<Variant>> rows;
    for (const Values& changed : changes) {
        auto& row = rows.emplace_back();
        for (const auto& [name, value] : patient)
            row.push_back(changed.contains(name) ? changed.at(name) : value);
    }
    return data::Recordset::create(columns, rows);
}

class Labels : public ::testing::Test {
protected:
    // No test here asks for "Front Desk". A job on it would mean that the requested printer was
    // passed over, which print() checks.
    Labels() { test::installFilePrinters({"Front Desk", reportPrinter, textPrinter}); }

    /// Prints the rows, and returns the pages of all the jobs that they made.
    std::vector<test::PdfPage> print(const std::string& printer, const std::vector<Values>& rows)
    {
        // The spool keeps the jobs of earlier calls in the same test, so the ones already there
        // are counted first and skipped afterwards.
        const std::size_t earlierJobs = test::spooledJobs().size();
        EXPECT_TRUE(maker.PrintLabels(labelRows(rows), printer));

        std::vector<test::PdfPage> pages;
        const auto jobs = test::spooledJobs();
        for (const auto& job : std::span(jobs).subspan(earlierJobs)) {
            EXPECT_NE(job.printer, "Front Desk");
            std::ranges::copy(test::readPdf(job.pdf), std::back_inserter(pages));
        }
        return pages;
    }

    LabelMaker maker;
};

// Six rows give four labels, in the order A0, A1, C, L. Case and surrounding spaces in the type
// are ignored, and the rows with "X" and Null print nothing.
const std::vector<Values> oneOfEach{
    {{"LabelType", " a0 "}}, {{"LabelType", "X"}}, {{"LabelType", "A1"}},
    {{"LabelType", Null()}}, {{"LabelType", "C"}}, {{"LabelType", "l"}},
};

// Both printers have to give these same words; only the places differ. The chart label carries its
// two lines twice.
const auto chartLabel = ElementsAre("900-12-3456 4/9/1961 2012", "O'Neil, Jr., Mary-Ann J. 12345",
                                    "900-12-3456 4/9/1961 2012", "O'Neil, Jr., Mary-Ann J. 12345");
const auto labLabel = ElementsAre("O'Neil, Jr., Mary-Ann J. 900-12-3456 4/9/1961 12345", "12 Elm St. St. Paul MN 55101",
                                  "Dr. Chen 3/5/2012 North", "Box 9 Eagan MN 55121", "P7 G8 Self");

TEST_F(Labels, OnAReportPrinterEachRowIsOnePageInItsOwnLayout)
{
    // Leading spaces and different case must still find the installed report printer.
    const auto pages = print("  \\\\ps1\\okidata ml320", oneOfEach);
    ASSERT_THAT(pages, SizeIs(4));
    // 5040 by 1620 twips are 3.5 by 1.125 inches.
    for (const auto& page : pages)
        EXPECT_EQ(std::pair(page.width, page.height), std::pair(5040, 1620));

    EXPECT_THAT(pages[0].lines(), ElementsAre("MARY-ANN J O'NEIL JR", "12 ELM ST", "APT 2", "ST PAUL, MN 55101"));
    EXPECT_THAT(pages[1].lines(), ElementsAre("PAT T LEE", "4 OAK", "ST CLOUD MN 56301"));
    EXPECT_THAT(pages[2].lines(), chartLabel);
    EXPECT_THAT(pages[3].lines(), labLabel);

    // A field keeps its text a little off its edges.
    constexpr double inset = 40;
    EXPECT_NEAR(pages[0].word("MARY-ANN").left, 90, inset);
    // The tops are written as 50, shared by the whole page, plus the field's own distance.
    EXPECT_NEAR(pages[0].word("MARY-ANN").top, 50 + 360, inset);
    EXPECT_NEAR(pages[1].word("CLOUD").top, 50 + 1170, inset);
    EXPECT_NEAR(pages[2].word("4/9/1961").left, 1800, inset);
    EXPECT_NEAR(pages[2].words.back().right, 4500, inset);
    EXPECT_NEAR(pages[2].words.back().top, 50 + 1350, inset);
    EXPECT_NEAR(pages[3].word("P7").top, 50 + 1340, inset);
}

TEST_F(Labels, OnAnOkidataEachRowIsOnePageOfSevenLines)
{
    const auto pages = print(textPrinter, oneOfEach);
    EXPECT_THAT(test::spooledJobs(), SizeIs(1));
    ASSERT_THAT(pages, SizeIs(4));
    for (const auto& page : pages) {
        EXPECT_EQ(std::pair(page.width, page.height), std::pair(5040, 1440));
        EXPECT_NEAR(page.words.front().top, 200, 15);
    }

    EXPECT_THAT(pages[0].lines(), ElementsAre("MARY-ANN J O'NEIL JR", "12 ELM ST", "APT 2", "ST PAUL MN 55101"));
    EXPECT_THAT(pages[1].lines(), ElementsAre("PAT T LEE", "4 OAK", "ST CLOUD MN 56301"));
    EXPECT_THAT(pages[2].lines(), chartLabel);
    EXPECT_THAT(pages[3].lines(), labLabel);

    // Places are columns times the pitch. The address label is set at 17 characters to the inch,
    // so column 12 lies at 12 * 1440 / 17 = 1016. The chart label has 10 to the inch, 144 twips
    // each, so column 16 lies at 2304, and an id that starts at column 28 with five digits ends at
    // 33.
    EXPECT_NEAR(pages[0].word("55101").left, 12 * 1440 / 17.0, 3);
    EXPECT_NEAR(pages[2].word("4/9/1961").left, 16 * 144, 3);
    EXPECT_NEAR(pages[2].word("2012").left, 29 * 144, 3);
    EXPECT_NEAR(pages[2].word("12345").right, 33 * 144, 3);
}

TEST_F(Labels, TheCityLineMovesUpOnlyForARowWithoutASecondAddressLine)
{
    const auto pages = print(reportPrinter, {{{"Address2", ""}}, {}, {{"Address2", Null()}}, {{"LabelType", "C"}}, {}});
    ASSERT_THAT(pages, SizeIs(5));
    EXPECT_THAT(test::spooledJobs(), SizeIs(3));
    // Measuring from the name cancels the inset that both fields share, which allows a tolerance
    // of 1. Without a second address line the city rises by 1170 - 900 = 270 twips. Page 3 is the
    // chart label, which has no zip code, so it is left out.
    const auto cityBelowName = [&](int page) { return pages[page].word("55101").top - pages[page].word("JR").top; };
    EXPECT_NEAR(cityBelowName(0), 900 - 360, 1);
    EXPECT_NEAR(cityBelowName(1), 1170 - 360, 1);
    EXPECT_NEAR(cityBelowName(2), 900 - 360, 1);
    EXPECT_NEAR(cityBelowName(4), 1170 - 360, 1);
}

TEST_F(Labels, NullsAndOverlongValuesNeitherStopTheJobNorAddALabel)
{
    std::vector<Values> rows;
    for (const Variant& value :
         {Variant(Null()), Variant("two\r\nlines"), Variant("a rather long value of many words")}) {
        // Twelve rows, four types for each of three values. One page per row proves that neither a
        // line break nor a long value starts another label. The first four rows are the Null ones,
        // so only KIM and the separators remain on them.
        for (const char* type : {"A0", "A1", "C", "L"}) {
            Values& row = rows.emplace_back();
            for (const auto& [name, usual] : patient)
                row[name] = name.ends_with("Space") ? usual : value;
            // These have to follow the loop, which has just put the test value into LabelType and
            // the last names too.
            row["LabelType"] = type;
            row["LastName"] = row["NOKLastName"] = "KIM";
        }
    }
    for (const std::string& printer : {reportPrinter, textPrinter}) {
        SCOPED_TRACE(printer);
        const auto pages = print(printer, rows);
        ASSERT_THAT(pages, SizeIs(rows.size()));
        EXPECT_THAT(pages[1].lines(), ElementsAre("KIM"));
        EXPECT_THAT(pages[2].lines(), ElementsAre("KIM,", "KIM,"));
        EXPECT_THAT(pages[3].lines(), ElementsAre("KIM,"));
    }
}

TEST_F(Labels, ALongLineIsMadeToFitSoThatNoNameOrNumberIsCut)
{
    std::vector<Values> rows;
    for (const char* type : {"A0", "L", "C"})
        rows.push_back(
            {{"LabelType", type}, {"LastName", "Featherstonehaugh-Montgomery"}, {"PatientId", "12345678901234"}});
    const auto labLine = "Featherstonehaugh-Montgomery, Mary-Ann J. 900-12-3456 4/9/1961 12345678901234";

    // What a field's edge hides is still in the file, so the words' places matter as much as the words.
    const auto pages = print(reportPrinter, rows);
    ASSERT_THAT(pages, SizeIs(3));
    // The limits are a field's left edge plus its width, with 1 twip for rounding.
    EXPECT_LE(pages[0].word("FEATHERSTONEHAUGH-MONTGOMERY").right, 90 + 3870 + 1);
    EXPECT_EQ(pages[1].lines().at(0), labLine);
    EXPECT_LE(pages[1].word("12345678901234").right, 90 + 4770 + 1);
    EXPECT_LE(pages[2].word("J.").right, 90 + 2970 + 1);
    EXPECT_LE(pages[2].word("12345678901234").right, 3060 + 1440 + 1);

    const auto lab = print(textPrinter, rows).at(1);
    EXPECT_EQ(lab.lines().at(0), labLine);
    EXPECT_LE(lab.word("12345678901234").right, lab.width + 1);
    // "Dr. " fills columns 0 to 3, so Chen stands at column 4 of the usual pitch although the line
    // above it was narrowed.
    EXPECT_NEAR(lab.word("Chen").left, 4 * 1440 / 17.0, 3) << "The other lines keep their pitch";
}

TEST(TextLabels, LaterValuesOverwriteEarlierOnesAndLinesAreCut)
{
    const auto rows = labelRows({{{"LastName", "Müller-" + std::string(50, 'x')}, {"Address1", std::string(30, 'a')}},
                                 {{"PatientId", std::string(34, '1')}}});
    // The id goes to column 28, counted in characters and not bytes: "Müller-" is 7, and 21 more
    // make 28. It overwrites five of the x's, and the line ends after 52 characters although the
    // name alone has 57.
    EXPECT_EQ(chartText.lines(*rows)[2], "Müller-" + std::string(21, 'x') + "12345" + std::string(19, 'x'));
    EXPECT_EQ(labText.lines(*rows)[2], std::string(20, 'a') + "  St. Paul  MN  55101");
    rows->MoveNext();
    // Lines are taken from the recordset's current row. Here 34 digits from column 28 would reach
    // column 62, and the call raises an error where the long name was merely cut.
    EXPECT_ERROR(ErrorCode::InvalidCall, chartText.lines(*rows));
}

TEST_F(Labels, ARequestWithoutRowsPrintsNothingAndARefusedSessionIsATypeMismatch)
{
    const auto exec = std::make_shared<test::FakeCallObject>();
    registerClass("QPXXMLClient.QPXExecute", [exec] { return exec; });
    Variant reply;
    // The reply is captured by reference, so assigning to it changes what the next call returns.
    exec->answer("QPXDataAccess.IDataAccess.StoredProcExecuteReturningRS", [&](Arguments) { return reply; });

    const test::Stage stage;
    // A missing recordset and an empty one count alike: the result is false, and the printer that
    // does not exist is not complained about.
    for (const Variant& noRows : {Variant::nothing(), Variant(labelRows({}))}) {
        reply = noRows;
        EXPECT_FALSE(maker.PrintLabelsFromXML("<XML/>", "No such printer", nullptr));
    }
    EXPECT_THAT(stage.dialogs, IsEmpty());
    EXPECT_THAT(exec->calls.at(0).arguments,
                ElementsAre(Variant("spRPTCreateLabels"), Variant("user"), Variant(std::vector<Variant>(1, "<XML/>"))));

    // An object that is not a recordset stands for the refused session.
    reply = std::make_shared<test::FakeCallObject>();
    EXPECT_ERROR(ErrorCode::TypeMismatch, maker.PrintLabelsFromXML("<XML/>", reportPrinter, nullptr));
}

} // namespace
} // namespace qpx::labelmaker
