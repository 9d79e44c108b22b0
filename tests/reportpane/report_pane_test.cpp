/*
 * Drives the report pane control as its hosting page does, by name through put and call and by
 * clicking on the form, and checks what comes out. The fixture embeds the control in a stage with
 * a recording page script, a fake server object and printers that spool to files, and it holds one
 * recordset and one layout that tests alter before they run them. Template runs go through one
 * helper whose arguments have defaults, so a case states just what it varies. Results are read
 * from the viewer's pages, the toolbar, the spooled jobs, the page's calls and the stage's
 * dialogs. Jobs and calls pile up during a test, so later expectations count earlier prints too.
 */
#include "reportpane/ctl_report_pane.h"

#include "platform/automation/text.h"
#include "platform/automation/type_info.h"
#include "platform/system/files.h"
#include "tests/platform/reportkit/reports.h"
#include "tests/reportpane/slow_signatures.h"
#include "tests/support/automation.h"
#include "tests/support/fake_call_object.h"
#include "tests/support/fake_document.h"
#include "tests/support/forms.h"
#include "tests/support/manual_clock.h"
#include "tests/support/paths.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"
#include "tests/support/spool.h"

#include <utility>

namespace qpx::reportpane {
namespace {

namespace user = forms::user;
using namespace reportkit;
using data::FieldType;
using data::Recordset;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string getTemplate = "QPXBackgroundRpt.IBackgroundRpt.GetReportTemplate";
const std::string getBackground = "QPXBackgroundRpt.IBackgroundRpt.GetBackgroundImage";

/// The hosting page. It notes each call, and how many jobs had been printed by then.
class PageScript : public Object {
public:
    const TypeInfo& type() const override { return location->type(); }

    Variant invoke(std::string_view name, Access, Arguments arguments) override
    {
        if (name == "Location")
            return location;
        if (name == "ReportName")
            return ReportName;
        const std::string argument = arguments.empty() ? "" : toString(arguments[0].value());
        // Notes the argument as it came in, before the action or the increment below can change
        // anything. An audit of template 7 made after one job reads "InsertPrintAudit(7)@1", so
        // the number after the @ tells whether a call came before or after its print.
        calls.push_back(std::string(name) + "(" + argument + ")@" + std::to_string(test::spooledJobs().size()));
        // The action is taken out before it runs, so a page call that it causes in turn finds none
        // and cannot start it again.
        if (const auto action = std::exchange(onNextCall, {}))
            action();
        // Writes one more than the value back through the caller's argument, as a script that
        // takes it by reference can. A call with arguments therefore needs a first one that
        // converts to a number.
        if (!arguments.empty())
            arguments[0].assign(toLong(arguments[0].value()) + 1);
        return {};
    }

    std::shared_ptr<test::FakeDocument> location = std::make_shared<test::FakeDocument>();
    std::string ReportName;
    Texts calls;
    std::function<void()> onNextCall;
};

/// The arguments of RunCustomTemplate that the tests vary.
struct Running {
    Variant type = 2000;
    Variant id = 7;
    bool dialog = false;
    bool autoPrint = false;
    bool stamp = false;
    bool background = false;
    // Left as it is, this stands for an argument that the page omits. The layout is then fetched
    // by id, just as it is for a version of -1.
    Argument version;
    /// Omitted for the test's own layout.
    std::optional<Argument> rByte;
    bool tempBackground = false;
    bool isSigned = false;
};

class ReportPane : public testing::Test {
protected:
    ReportPane()
    {
        // "Gone", the printer that some tests name, is missing here on purpose: printing to it has
        // to fail.
        test::installFilePrinters({"Front Desk", "Billing", "Nurses"});
        stage.pageScript = page;
        renew();
        addField(detail, "Text");
    }

    // Swaps the control for a new one, so that flags, report types and toolbar start afresh. The
    // page, the recordset, the layout and the jobs spooled so far stay as they are.
    void renew()
    {
        if (pane)
            stage.window().remove(*pane);
        pane = stage.embed<CtlReportPane>();
        pane->setTop(0);
        pane->put("XMLExecObject", exec);
    }

    // Saves the layout anew at each run and passes the present recordset, so whatever a test has
    // just changed in detail, layout or rows takes effect. That saving happens even when the case
    // gives its own rByte, as value_or has its argument evaluated first.
    void runTemplate(const Running& r = {})
    {
        pane->call("RunCustomTemplate", r.id, r.type, r.dialog, rows, false, r.autoPrint, r.stamp, "March",
                   r.background, r.version, r.rByte.value_or(layout->SaveLayout()), r.tempBackground, "claim.jpg",
                   r.isSigned);
    }

    // Runs the fixture's layout outside the control and returns the finished pages, which
    // LoadCustomReport and LoadActiveReport take in place of a layout.
    Bytes savedPages()
    {
        layout->Run();
        return layout->Pages->Save();
    }

    // Needs a report on show, since it dereferences the viewer's source without a check.
    Report& shown() { return *pane->arv.ReportSource(); }
    bool flag(const char* name) { return toBoolean(pane->call(name)); }

    /// The positions that can be seen, with a "-" after those that are disabled for the control's own.
    std::string toolbar()
    {
        Texts tools;
        for (const int position : {3, 4, 5, 6, 15, 17, 19, 21}) {
            const Tool& tool = pane->arv.tool(position);
            // Positions above 6 get no "-" even when disabled, so a result such as "3- 15" speaks
            // of the enabled state of 3 alone.
            if (tool.Visible())
                tools.push_back(std::to_string(position) + (position > 6 || tool.Enabled() ? "" : "-"));
        }
        return text::join(tools, " ");
    }

    // Gives each job as printer and copies, such as "Billing x3", in the order of spooling and
    // from the start of the test.
    static Texts jobs()
    {
        Texts jobs;
        for (const auto& job : test::spooledJobs())
            jobs.push_back(job.printer + " x" + std::to_string(job.copies));
        return jobs;
    }

    // The order of these members matters: detail refers into layout, and layout is built over
    // rows, so each must come after what it uses. The test's pointer to the control is likewise
    // released before the stage goes.
    test::Stage stage;
    std::shared_ptr<PageScript> page = std::make_shared<PageScript>();
    std::shared_ptr<test::FakeCallObject> exec = std::make_shared<test::FakeCallObject>();
    std::shared_ptr<CtlReportPane> pane;
    data::RecordsetPtr rows = rowsOf({"pear", "apple"});
    std::shared_ptr<Report> layout = reportOver(rows);
    Section& detail = *layout->Sections.Item("Detail");
};

TEST_F(ReportPane, KeepsItsRecordsetInThePropertyBag)
{
    // Reading the property before it is set is an error and not an empty value. Saving must cope
    // with that state and leave the entry out.
    EXPECT_ERROR(ErrorCode::TypeMismatch, pane->call("rptRecordset"));
    PropertyBag bag;
    pane->writeProperties(bag);
    EXPECT_FALSE(bag.contains("rptRecordset"));

    pane->put("rptRecordset", rows);
    pane->writeProperties(bag);
    EXPECT_EQ(stage.embed<CtlReportPane>(&bag)->rptRecordset(), rows);
}

TEST_F(ReportPane, SizesItsViewerInPixels)
{
    pane->setSize({16000, 9000});
    // The number 1 does not count as true here, so the viewer fills the control. True gives it a
    // size of its own: 1000 by 495 pixels, which at 15 twips each are 15000 by 7425.
    pane->call("BuildReport", rows, false, 1);
    EXPECT_EQ(pane->arv.bounds().size(), (Size{16000, 9000}));
    pane->call("BuildReport", rows, false, true);
    EXPECT_EQ(pane->arv.bounds().size(), (Size{15000, 7425}));
    // 400 pixels are 6000 twips, and the later resizing of the control must not stretch the viewer
    // again. A height of 40000 is refused because it passes 32767, the most that a 16-bit integer
    // holds.
    pane->put("ViewerWidth", 400);
    pane->setSize({17000, 9000});
    EXPECT_EQ(pane->arv.bounds().size(), (Size{6000, 7425}));
    EXPECT_ERROR(ErrorCode::Overflow, pane->put("ViewerHeight", 40000));
}

TEST_F(ReportPane, MeasuresAListsColumnsAndStartsANewBandForOneThatDoesNotFit)
{
    const auto wide = Recordset::create(
        {{std::string(69, 'a')}, {"b", FieldType::VarChar}, {std::string(26, 'c'), FieldType::Currency}},
        {{"x", "y", 1234.5}, {Null{}, std::string(52, 'i'), 0.4}});
    pane->call("BuildReport", wide, false, false);

    std::vector<std::pair<Twips, Twips>> columns;
    for (const auto& heading : shown().Sections.Item("ReportHeader")->Controls)
        columns.emplace_back(heading->Left, heading->Width);
    // A column gets 115 twips for each character of its longest text, be that heading or value: 69
    // make 7935, the 52 of the second column's value 5980, and the 26 of the third heading 2990.
    // The third would start at 7935 + 5980 = 13915 and end at 16905, past the sheet's 15840, so it
    // moves on to 15250.
    EXPECT_THAT(columns, ElementsAre(std::pair(0, 7935), std::pair(7935, 5980), std::pair(15250, 2990)));
    // The last column ends at 15250 + 2990 = 18240, and the print width is 500 more than that.
    EXPECT_EQ(shown().PrintWidth, 18740);
    ASSERT_EQ(pane->arv.Pages().size(), 2);
    EXPECT_EQ(pane->arv.Pages()[1].sheet.size, (Size{15840, 12240}));
    EXPECT_THAT(stripsOf(pane->arv.Pages()[1]), ElementsAre(std::string(26, 'c'), "$1,234.50", "$.40", ""));
    // Building the list reads all the rows, yet the page must find its recordset on the row where
    // it left it.
    EXPECT_EQ(wide->currentRow(), 0);
}

TEST_F(ReportPane, AListBreaksNeitherAFigureNorAShortWord)
{
    const auto figures = Recordset::create({{"ID", FieldType::Integer},
                                            {"N", FieldType::SmallInt},
                                            {"Due", FieldType::Currency},
                                            {"Kg", FieldType::Double},
                                            {"OK", FieldType::Boolean},
                                            {"Last", FieldType::VarChar},
                                            {"MRN", FieldType::VarChar}},
                                           {{10001, 12345, 123456.5, 1.0 / 3, false, "WOMACK", "1"}});
    pane->call("BuildReport", figures, false, false);
    pane->call("PrintReport", "Billing");

    // The lines are read back from the printed file, where a value broken in two would show up as
    // an additional line. The columns are narrow, with short headings over longer figures, which
    // is where a break would be likeliest.
    EXPECT_THAT(test::readPdf(test::spooledJobs().at(0).pdf).at(0).lines(),
                ElementsAre("ID N Due Kg OK Last MRN", "10001 12345 $123,456.50 0.333333333333333 False WOMACK 1"));
}

TEST_F(ReportPane, AListWithoutRowsShowsItsHeadingsAndOneAtItsEndFails)
{
    pane->call("BuildReport", rowsOf({}), false, false);
    EXPECT_THAT(*user::read("arv").cells, ElementsAre(ElementsAre("Text")));
    EXPECT_THROW(user::click("Text"), Error) << "a plain heading is no hyperlink";
    EXPECT_EQ(toolbar(), "3 4 5 6 15 17 19 21");

    // Rows count from 0, so position 2 lies beyond the last of the two.
    rows->moveTo(2);
    EXPECT_THROW(pane->call("BuildReport", rows, true, false), Error);
    // The failed build must disable the control's own tools again, which the empty list before it
    // had enabled.
    EXPECT_EQ(toolbar(), "3- 4- 5- 6- 15 17 19 21");
}

TEST_F(ReportPane, AnyHyperlinkSortsTheRowsIntoAList)
{
    addLabel(detail, "sort", 2000).Hyperlink = "Text";
    addLabel(detail, "broken", 4000).Hyperlink = "Missing";
    runTemplate();
    // A link to a field that the recordset lacks ends in one message, and the template's page
    // stays up with its links, as the clicks below need it.
    user::click("Missing");
    EXPECT_EQ(stage.takeMessages().size(), 1);

    // The first click replaces the template by a list. The second lands on that list's heading,
    // which must be a link itself, and sorting by the same field again must not turn the order
    // round.
    for (int click = 0; click < 2; ++click) {
        user::click("Text");
        EXPECT_THAT(stripsOf(pane->arv.Pages()[0]), ElementsAre("Text", "apple", "pear", ""));
    }
}

TEST_F(ReportPane, TheTestButtonNeedsItsSetting)
{
    EXPECT_FALSE(user::read("Command1").visible);

    const std::string database = test::profilePath("test.db");
    test::runProgram({"sqlite3", database,
                      "CREATE TABLE dsDemographic (PatientId INT, Name TEXT);"
                      "INSERT INTO dsDemographic VALUES (10001, 'Ada'), (10002, 'Ben')"});
    test::writeProfileFile("settings.json",
                           R"({"viewerTestConnection": "Provider=SQLite;Data Source=)" + database + "\"}");
    // The setting was written after the fixture had embedded its control, so a new one is needed
    // to pick it up. The table holds two patients, of whom just 10001 may show.
    renew();
    user::click("Command1");
    EXPECT_THAT(*user::read("arv").cells, ElementsAre(ElementsAre("PatientId", "Name"), ElementsAre("10001", "Ada")));
}

TEST_F(ReportPane, TheTemplateTypeDecidesTheToolbar)
{
    const std::pair<Running, std::string> cases[] = {
        {{.type = 1000}, "3 4 5 6 15 17 19 21"},
        {{.type = "1003"}, "19 21"},
        {{.type = 1004}, "15 17"},
        {{.type = 1005}, "15 17 19 21"},
        {{.type = 1005, .isSigned = true}, "6 15 17 19 21"},
    };
    // Each case gets a new control, so its toolbar owes nothing to the case before. The type may
    // come as text, and isSigned brings back position 6 for a type that otherwise hides it.
    for (const auto& [running, tools] : cases) {
        renew();
        runTemplate(running);
        EXPECT_EQ(toolbar(), tools);
    }

    renew();
    // The templatetype property has no say when finished pages are loaded: all positions show,
    // although 1003 would leave 19 and 21.
    pane->put("templatetype", 1003);
    pane->call("LoadActiveReport", savedPages());
    EXPECT_EQ(toolbar(), "3- 4- 5- 6- 15 17 19 21");
    // An id of 40000 does not fit in 16 bits and fails the run, but the toolbar has been set for
    // the type by then. Converting the id earlier would change the next expectation.
    EXPECT_ERROR(ErrorCode::Overflow, runTemplate({.type = 1003, .id = 40000}));
    EXPECT_EQ(toolbar(), "19 21");
}

TEST_F(ReportPane, FetchesTheLayoutUnlessItIsGiven)
{
    exec->answer(getTemplate, [&](Arguments) {
        return Recordset::create({{"template", FieldType::LongVarBinary}}, {{layout->SaveLayout()}});
    });
    exec->Path = "/elsewhere.asp";
    runTemplate();
    const auto record = Recordset::create({{"template", FieldType::LongVarBinary}}, {{layout->SaveLayout()}});
    // Here rByte is a Field object and not its bytes, so the control has to read the field's
    // value. Neither this run nor the one before may touch the server object, not even its Path.
    runTemplate({.rByte = record->child("Fields")->call("Item", "template")});
    EXPECT_THAT(exec->calls, IsEmpty());
    EXPECT_EQ(exec->Path, "/elsewhere.asp");

    // An omitted layout, an empty string and an empty byte array all mean that the server is to be
    // asked. Without a version, or with -1, the request carries the id 7 and kind 1; with version
    // 31 it carries 31 and kind 2.
    const std::tuple<Running, Variant, std::int16_t> cases[] = {
        {{.rByte = Argument()}, 7, 1},
        {{.version = -1, .rByte = ""}, 7, 1},
        {{.version = 31, .rByte = Bytes()}, 31, 2},
    };
    for (const auto& [running, identifier, kind] : cases) {
        runTemplate(running);
        EXPECT_THAT(exec->calls.back().arguments, ElementsAre(identifier, "-1", "Report Viewer", kind));
        EXPECT_EQ(exec->calls.back().path, "/TarskPractice/common/process.asp");
        EXPECT_THAT(stripsOf(pane->arv.Pages()[0]), ElementsAre("pear", "apple"));
    }

    // Null is no way of leaving the layout out; it raises an error instead of a fetch. An answer
    // that is an object but no recordset fails too, and the viewer must have been emptied before
    // that.
    EXPECT_ERROR(ErrorCode::InvalidUseOfNull, runTemplate({.rByte = Null{}}));
    exec->answer(getTemplate, [&](Arguments) { return page; });
    EXPECT_ERROR(ErrorCode::TypeMismatch, runTemplate({.rByte = ""}));
    EXPECT_THAT(pane->arv.Pages(), IsEmpty()) << "the earlier patient's report must not stay on show";
}

TEST_F(ReportPane, OnlyAFilteredTemplateShowsTheCriteria)
{
    // A filtered template must contain lblFilterCriteria, and the fixture's layout has no such
    // control yet. Once it is there, type 2000 leaves its text "none" alone while type 1002 puts
    // in the criteria "March".
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, runTemplate({.type = 1002}));
    addLabel(*layout->Sections.Insert(0, "PageHeader", SectionType::PageHeader, 270), "none").Name =
        "lblFilterCriteria";
    runTemplate({.type = 1002});
    EXPECT_EQ(stripsOf(pane->arv.Pages()[0]).front(), "March");
    runTemplate();
    EXPECT_EQ(stripsOf(pane->arv.Pages()[0]).front(), "none");
}

TEST_F(ReportPane, ALetterTakesTheFontOfItsFirstRecipientField)
{
    rows = Recordset::create({{"Text"}, {"Recipient: Name"}, {"Letter: Body"}},
                             {{"", "Ada", "QPXFONTTYPE QPXFONTSIZE QPXFONTTYPE qpxfonttype"}});
    // Both fields show the recipient's name, and the first one decides. Its size is written
    // doubled, 10.5 becoming 21, and the placeholders are matched by case, so the one in small
    // letters stays in the text.
    addField(detail, "Recipient: Name").Font = {"Georgia", 10.5};
    addField(detail, "Recipient: Name").Font = {"Arial", 8};
    runTemplate({.type = "1005"});
    EXPECT_EQ(rows->value("Letter: Body"), Variant("Georgia 21 Georgia qpxfonttype"));
}

TEST_F(ReportPane, PointsEachSignatureAtTheColumnThatItsNameGives)
{
    // Nothing listens there, so the pictures stay blank.
    page->location->HostName = "127.0.0.1:1";
    page->location->protocol = "HTTPS";
    rows = Recordset::create({{"Text"},
                              {"SignatureVersionID2"},
                              {"SignatureVersionID3"},
                              {"CreatorSignatureVersionID"},
                              {"Author: Digitized Signature"}},
                             {{"", "21", "", "22", "23"}});
    // The last digit of a prescriber's control picks the column: PrescriberSignature12 reads
    // SignatureVersionID2, which holds 21. That name is matched by case, so the one in small
    // letters gets nothing, whereas SVGSIGNATURE is found in capitals. An empty column leaves the
    // source empty.
    const std::pair<std::string, std::string> cases[] = {{"PrescriberSignature12", "21"},
                                                         {"PrescriberSignature3", ""},
                                                         {"prescribersignature2", ""},
                                                         {"DelegateSignature", "22"},
                                                         {"SVGSIGNATURE", "23"}};
    for (const auto& [name, id] : cases)
        detail.Controls.Add<Signature>()->Name = name;

    runTemplate({.type = 1004});
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(shown().Sections.findControl(name)->as<Signature>()->src(),
                  id.empty() ? "" : "https://127.0.0.1:1/TarskPractice/Clinical/Shared/RetrieveSVGSig.asp?id=" + id);
    }

    test::ManualClock clock;
    // The alarm is due at once and goes off while the run waits for its pictures. It puts another
    // report in the viewer, so the waiting run has to end as cancelled and must not print,
    // although autoPrint is set.
    const auto meanwhile = clock.setAlarm({}, [&] { pane->call("BuildReport", rowsOf({"other"}), false, false); });
    EXPECT_ERROR(ErrorCode::Cancelled, runTemplate({.type = 1004, .autoPrint = true}));
    EXPECT_THAT(jobs(), IsEmpty());

    rows->setValue("SignatureVersionID2", "40000");
    EXPECT_ERROR(ErrorCode::Overflow, runTemplate({.type = 1004}));
}

TEST_F(ReportPane, ShowsASignatureThatArrivesWhileThePageGoesOn)
{
    SlowSignatures server;
    page->location->HostName = server.host();
    rows = Recordset::create({{"Text"}, {"SignatureVersionID3"}}, {{"", "3"}});
    detail.Height = 1440;
    detail.Controls.Add<Signature>()->Name = "PrescriberSignature3";
    // The frame has the picture's proportions, 2880 to 576 being 5 to 1 like 100 to 20, and it
    // ends at 876 twips, within the section's height of 1440.
    detail.Controls.Item("PrescriberSignature3")->setBounds({0, 300, 2880, 576});

    // Only the page's timer lets the picture go, so it can come only while the viewer waits for it.
    bool running = true;
    std::string timer;
    // This uses the real clock, because the run has to serve the page's timers while it waits.
    // Without that the picture would stay held until the viewer gave up, and the timer would
    // report "after it".
    const auto meanwhile = system::clock().setAlarm(system::Milliseconds(20), [&] {
        timer = running ? "during the run" : "after it";
        server.release();
    });
    pane->put("PrinterName", "Billing");
    runTemplate({.type = 1004, .autoPrint = true});
    running = false;
    EXPECT_EQ(timer, "during the run");
    EXPECT_TRUE(SlowSignatures::isDrawnIn(test::spooledJobs().at(0).pdf));

    // A server that refuses the connection, or closes it at once, ends the wait as soon.
    test::ManualClock clock;
    rows->setValue("SignatureVersionID3", "4");
    runTemplate({.type = 1004});
    page->location->HostName = "127.0.0.1:1";
    runTemplate({.type = 1004});
    EXPECT_LT(clock.uptime(), std::chrono::seconds(1));
}

TEST_F(ReportPane, GivesUpOnEachSignatureAfterTenSecondsWhateverItsServerDoes)
{
    const SlowSignatures server;
    page->location->HostName = server.host();
    rows = Recordset::create({{"Text"}, {"SignatureVersionID1"}, {"SignatureVersionID2"}}, {{"", "1", "2"}});
    const char* const names[] = {"PrescriberSignature1", "PrescriberSignature2"};
    for (const char* name : names)
        detail.Controls.Add<Signature>()->Name = name;

    // The first picture trickles in and the second never comes. The page's timers run meanwhile, one in each wait.
    test::ManualClock clock;
    bool running = true;
    Texts timers;
    const auto note = [&](std::string timer) {
        return [&, timer] { timers.push_back(timer + (running ? " during the run" : " after it")); };
    };
    // The waits follow one another, ten seconds for each picture, so the alarms at 5 and 15
    // seconds fall into the first and the second.
    const auto first = clock.setAlarm(std::chrono::seconds(5), note("first"));
    const auto second = clock.setAlarm(std::chrono::seconds(15), note("second"));
    runTemplate({.type = 1004});
    running = false;

    EXPECT_THAT(timers, ElementsAre("first during the run", "second during the run"));
    // Two waits make 20 seconds, and the upper bound leaves a tenth of a second more. A wait that
    // started over with each byte of the trickling picture would go past it.
    EXPECT_GE(clock.uptime(), std::chrono::seconds(20));
    EXPECT_LE(clock.uptime(), std::chrono::milliseconds(20'100));
    for (const char* name : names) {
        // A picture that was given up counts as complete but has nothing to draw, so nothing later
        // waits for it again.
        const auto& signature = *shown().Sections.findControl(name)->as<Signature>();
        EXPECT_EQ(signature.ReadyState(), Signature::complete);
        EXPECT_FALSE(signature.drawing);
    }
    EXPECT_EQ(server.closedConnections(), 2) << "nothing may go on loading";
}

TEST_F(ReportPane, APageMayLetGoOfTheViewerAndItselfWhileASignatureLoads)
{
    const SlowSignatures server;
    page->location->HostName = server.host();
    rows = Recordset::create({{"Text"}, {"SignatureVersionID2"}}, {{"", "2"}});
    detail.Controls.Add<Signature>()->Name = "PrescriberSignature2";

    test::ManualClock clock;
    // At one second the run is in the middle of its wait. The callback drops the window's and the
    // test's hold on the control, then the page, so the running call must keep alive whatever it
    // still uses. The empty pointer afterwards proves that the callback ran.
    const auto letGo = clock.setAlarm(std::chrono::seconds(1), [&] {
        stage.window().remove(*pane);
        pane.reset();
        stage.pageScript.reset();
        page.reset();
    });
    runTemplate({.type = 1004});
    EXPECT_FALSE(pane);
    EXPECT_EQ(server.closedConnections(), 1);
}

TEST_F(ReportPane, TheBackgroundFileIsNamedByTheStoredIdentifier)
{
    const std::string jpeg = system::readFile(test::sourcePath("standins/server/pictures/claim_form.jpg"));
    detail.Controls.Add<Image>()->Name = "imgBackground";
    const auto background = [&] { return shown().Sections.findControl("imgBackground")->as<Image>()->Picture; };
    exec->answer(getTemplate, [&](Arguments arguments) {
        // The server changes the identifier that it was passed by reference. The background's file
        // must still be named after the id given by the page, " 7.0" read as the number 7, and so
        // image7.jpg.
        arguments[0].assign("\\..\\..\\qpx\\evil");
        return Recordset::create({{"template", FieldType::LongVarBinary}}, {{layout->SaveLayout()}});
    });
    exec->answer(getBackground, [&](Arguments) {
        return Recordset::create({{"image", FieldType::LongVarBinary}}, {{Bytes(jpeg.begin(), jpeg.end())}});
    });

    // An older file of that name is already there and is longer than the picture. It has to be
    // replaced as a whole, since overwriting its start would leave "and more" at the end.
    test::writeProfileFile("drive_c/temp/image7.jpg", jpeg + "and more");
    runTemplate({.id = " 7.0", .background = true, .rByte = ""});
    EXPECT_THAT(exec->calls.back().arguments, ElementsAre("claim.jpg"));
    EXPECT_TRUE(system::readFile(test::profilePath("drive_c/temp/image7.jpg")) == jpeg);
    EXPECT_TRUE(background());

    exec->calls.clear();
    // With tempBackground the picture comes from tempImage.jpg and the server is not asked at all.
    test::writeProfileFile("drive_c/temp/tempImage.jpg", jpeg);
    runTemplate({.background = true, .tempBackground = true});
    EXPECT_TRUE(background());
    EXPECT_THAT(exec->calls, IsEmpty());
}

TEST_F(ReportPane, ACustomPrintWithoutTheDialogIsAuditedAfterwards)
{
    pane->put("PrinterName", "Billing");
    pane->put("printQuantity", 3);
    runTemplate({.autoPrint = true, .stamp = true});
    EXPECT_TRUE(flag("bReportPrinted"));

    pane->put("PrinterName", "Nurses");
    pane->put("printQuantity", 2);
    // The toolbar's print takes the printer and quantity set last, and prompts and audits like the
    // automatic one, but it leaves bReportPrinted false.
    user::click("&Print");
    EXPECT_FALSE(flag("bReportPrinted"));

    pane->call("LoadCustomReport", savedPages(), true, false, "");
    EXPECT_TRUE(flag("bReportPrinted"));
    EXPECT_THAT(jobs(), ElementsAre("Billing x3", "Nurses x2", "Nurses x2"));
    // The page adds one to the identifier each time.
    EXPECT_THAT(page->calls, ElementsAre("PromptForStamping()@1", "InsertPrintAudit(7)@1", "PromptForStamping()@2",
                                         "InsertPrintAudit(8)@2", "InsertPrintAudit(9)@3"));
    EXPECT_THAT(stage.dialogs, IsEmpty());
}

TEST_F(ReportPane, APrintIsAuditedAsItsOwnTemplateThoughThePageLoadsAnother)
{
    // The page answers the stamping prompt of template 7 by loading template 50. The audit that
    // follows must still name 7, so the control has to keep the identifier of the print under way
    // apart from that of the report on show. The later print is audited as 50, without a prompt
    // because that run has no stamp.
    page->onNextCall = [&] { runTemplate({.id = 50}); };
    runTemplate({.id = 7, .autoPrint = true, .stamp = true});
    user::click("&Print");
    EXPECT_THAT(page->calls, ElementsAre("PromptForStamping()@1", "InsertPrintAudit(7)@1", "InsertPrintAudit(50)@2"));
}

TEST_F(ReportPane, EveryPrintWithTheDialogObeysIt)
{
    const auto loadPages = [&] {
        pane->put("showPrintDialog", true);
        pane->call("LoadCustomReport", savedPages(), true, false, "");
    };
    const auto loadActive = [&] {
        pane->put("AutoPrint", true);
        pane->call("LoadActiveReport", savedPages());
    };
    const struct {
        std::function<void()> print;
        bool setsFlag;
        bool audits;
    } cases[] = {
        {[&] { runTemplate({.dialog = true, .autoPrint = true}); }, true, true},
        {[&] { runTemplate({.dialog = true}), user::click("&Print"); }, true, true},
        {[&] { runTemplate(), pane->call("PrintReport"); }, true, false},
        {loadPages, true, true},
        {loadActive, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        renew();
        // The confirmed print comes first, so that the cancelled one meets a flag that was true
        // and must reset it where the case sets it. It also means that the last job is the
        // confirmed one in both rounds.
        for (const bool confirmed : {true, false}) {
            const std::size_t earlierJobs = jobs().size();
            page->calls.clear();
            stage.answers = {confirmed ? Variant("Nurses") : Null{}};
            c.print();
            // The bool adds one job when the dialog was confirmed and none when it was cancelled.
            ASSERT_EQ(jobs().size(), earlierJobs + confirmed);
            EXPECT_EQ(jobs().back(), "Nurses x1");
            EXPECT_EQ(flag("bReportPrinted"), confirmed && c.setsFlag);
            EXPECT_EQ(page->calls.size(), confirmed && c.audits);
        }
    }
}

TEST_F(ReportPane, TheReportTypeDecidesWhatPrecedesThePrintDialog)
{
    const std::string landscape = "Please set your printer orientation to Landscape";
    const struct {
        Texts reportTypes;
        std::string reportName;
        // The job count runs on through the cases: @0 means that the stamp is asked for before
        // anything is printed, and @1 that one job had been spooled by the last case. The audit
        // there names 0, as no template with an identifier was run.
        Texts messages, calls;
    } cases[] = {
        {{"flex"}, "DemandStatement", {landscape}, {}},
        {{"Custom"}, "DemandStatement", {}, {"DemandStatementStamp()@0"}},
        {{"statement"}, "Other", {}, {}},
        {{"custom", "flex", "statement"}, "DemandStatement", {}, {"InsertPrintAudit(0)@1"}},
    };
    for (const auto& c : cases) {
        renew();
        page->calls.clear();
        page->ReportName = c.reportName;
        // The types are put one after another on the same control, so the last case checks what
        // the whole sequence leads to and not just its final value.
        for (const std::string& type : c.reportTypes)
            pane->put("reportType", type);
        pane->call("BuildReport", rows, false, false);
        user::click("&Print");
        EXPECT_EQ(stage.takeMessages(), c.messages);
        EXPECT_EQ(page->calls, c.calls);
    }
}

TEST_F(ReportPane, PrintReportSaysWhetherItPrinted)
{
    pane->call("BuildReport", rows, false, false);
    pane->call("PrintReport");
    EXPECT_EQ(stage.takeMessages().size(), 1);
    EXPECT_FALSE(flag("bReportPrinted"));
    // A print to a named printer goes through, as the job list at the end shows, yet it does not
    // set the flag.
    pane->call("PrintReport", "Nurses");
    EXPECT_FALSE(flag("bReportPrinted"));

    // The first answer is for the message and the second for the printer dialog. This print sets
    // the flag, the one to Front Desk leaves it set, and the failing one clears it.
    stage.answers = {"OK", "Billing"};
    pane->call("PrintReport");
    pane->call("PrintReport", "Front Desk");
    EXPECT_TRUE(flag("bReportPrinted"));
    EXPECT_ERROR(ErrorCode::PrinterError, pane->call("PrintReport", "Gone"));
    EXPECT_FALSE(flag("bReportPrinted"));
    EXPECT_THAT(jobs(), ElementsAre("Nurses x1", "Billing x1", "Front Desk x1"));
}

TEST_F(ReportPane, AFailedPrintIsNotAudited)
{
    pane->put("PrinterName", "Gone");
    EXPECT_ERROR(ErrorCode::PrinterError, runTemplate({.autoPrint = true, .stamp = true}));
    // The toolbar's print fails as well but raises nothing here. As stamp is set, the empty list
    // of calls shows that the prompt, too, waits for a successful print.
    user::click("&Print");
    EXPECT_FALSE(flag("bReportPrinted"));
    EXPECT_THAT(page->calls, IsEmpty());
    EXPECT_THAT(stage.dialogs, IsEmpty());
}

TEST_F(ReportPane, Type1000PrintsUpright)
{
    layout->PageSettings.Orientation = PageOrientation::Landscape;
    // Widths are in twips: 12240 is the short side of a letter sheet, 8.5 inches, and 15840 the
    // long one, 11 inches. Type 1000 overrides the layout's landscape and type 2000 keeps it.
    for (const auto& [type, width] : {std::pair{1000, 12240}, {2000, 15840}}) {
        runTemplate({.type = type, .autoPrint = true});
        EXPECT_EQ(test::readPdf(test::spooledJobs().back().pdf).at(0).width, width);
    }
}

TEST_F(ReportPane, AnExportCountsOnlyOnceItsFileIsWritten)
{
    runTemplate();
    const std::string file = test::profilePath("list");
    for (const auto& [tool, extension] : {std::pair{"&Excel", ".xls"}, {"&Word", ".rtf"}, {"&PDF", ".pdf"}}) {
        stage.answers = {file};
        user::click(tool);
        EXPECT_THAT(stage.takeMessages(), ElementsAre("Exporting data to " + file + extension));
        EXPECT_TRUE(flag("bReportExported") && std::filesystem::exists(file + extension));

        // Null stands for a cancelled dialog, and under /proc no file can be created. The flag is
        // true from the export before, so both have to clear it, and neither may announce an
        // export.
        for (const Variant& answer : {Variant(Null{}), Variant("/proc/list")}) {
            stage.answers = {answer};
            user::click(tool);
            EXPECT_THAT(stage.takeMessages(), IsEmpty());
            EXPECT_FALSE(flag("bReportExported"));
        }
    }
}

TEST_F(ReportPane, WordTakesNoMoreThan21Inches)
{
    // At 1440 twips to the inch, 21 inches are 30240. One twip more is refused before a file is
    // asked for, and exactly 30240 goes on to the save dialog.
    layout->PrintWidth = 30241;
    runTemplate();
    user::click("&Word");
    ASSERT_EQ(stage.dialogs.size(), 1);
    EXPECT_EQ(stage.dialogs[0].text, "You have too many visible fields selected.  You can not export a result set to "
                                     "Word that is more than 21 inches wide.");

    layout->PrintWidth = 30240;
    runTemplate();
    user::click("&Word");
    EXPECT_EQ(stage.dialogs.back().kind, forms::DialogKind::Save);
}

} // namespace
} // namespace qpx::reportpane
