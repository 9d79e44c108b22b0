// Opening a template, and the two exports.

#include "platform/automation/text.h"
#include "platform/xml/document.h"
#include "tests/reportdesigner/fixture.h"
#include "tests/support/profile.h"

namespace qpx::reportdesigner {
namespace {

// Passed to exec->answer by the tests that replace what a request for a saved template returns.
constexpr auto getTemplate = "QPXBackgroundRpt.IBackgroundRpt.GetReportTemplate";
// Requests for the field list go to this page. A saved template is requested from another one, so
// the two tests that compare exec->Path also show that it is set for each kind of request.
constexpr auto reportingPage = "/TarskPractice/TarskReporting/classes/RptProcessClass.asp";

using StartUp = DesignerTest;

// The comparison is on one joined string, so a member that is added, renamed or moved fails the
// test. A property that can be read and written appears twice, and its halves have no fixed order:
// templateID= stands before templateID, but reportTypeCode before reportTypeCode=.
TEST_F(StartUp, PublishesItsMembersInInterfaceOrder)
{
    Texts members;
    for (const MemberInfo& member : designer->type().members())
        members.push_back(member.name + (member.kind == MemberKind::Let ? "=" : ""));
    EXPECT_EQ(text::join(members, " "),
              "initDesigner setBooleanValues setDesignerToolbars exportTemplate exportFieldsXML saveFormattingOptions "
              "addReportTitle getTitle getTitleControls getMargins getPrinterSetup setMargins setPrinterOptions "
              "resetSize removeControls editPageNumber editDate editTime setPageHeaderOptions setGroupBys removeGroup "
              "addGroup setGroupName getGroups updateGroup getPageControl getDateControl getTimeControl "
              "checkExtraSpace AddPercentField UpdatePercentField AddCalcField UpdateCalcField "
              "AddTemplateEquationField UpdateTemplateEquationField AddSubtotalField UpdateSubtotalField "
              "AddGrandTotalField UpdateGrandTotalField addRuleField XMLExecObject= XMLExecObject templateID= "
              "templateID bIsFromFormat= bIsFromFormat UserID= UserID reportTypeCode reportTypeCode= viewName "
              "viewName= LoadImage");
}

// Sizes are in twips, 1440 to the inch, so 12240 by 15840 is a page of 8.5 by 11 inches. The
// designed page need not equal the paper: a report starts 5760 high on 15840 paper, and a label is
// 4930 wide on 5040. The REPORTS row shows that the view counts as well as the kind, since
// DSSUPERBILL turns five sections into one with a background image.
TEST_F(StartUp, BuildsTheLayoutOfEachKind)
{
    const struct {
        const char *kind, *view, *margins, *paper;
        int sections;
        const char* firstInDetail;
        forms::Size page;
    } cases[] = {
        {"Letters", "v", "1440,1440,2160,2160", "12240,15840,1", 1, "RichEdit1", {12240, 15840}},
        {"reports", "v", "1440,1440,720,720", "12240,15840,1", 5, "dcRptData", {12240, 5760}},
        {"REPORTS", "DSSUPERBILL", "0,0,0,0", "12240,15840,1", 1, "imgBackground", {12240, 15840}},
        {"labels", "v", "260,100,250,180", "5040,1620,2", 1, "dcRptData", {4930, 1620}},
        {"claimforms", "v", "0,0,0,0", "12240,15840,1", 1, "imgBackground", {12240, 15840}},
        {"RxForms", "v", "0,0,0,0", "12240,15840,1", 1, "imgBackground", {12240, 15840}},
        {"Correspondence Letterheads", "v", "1152,1152,1440,1440", "12240,15840,1", 5, "reBody", {12255, 15840}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set to true before each open, so that the false expected at the end of the loop proves
        // that opening resets it.
        designer->put("bIsFromFormat", true);
        open(c.kind, c.view);
        EXPECT_EQ(call("getMargins"), Variant(c.margins));
        EXPECT_EQ(call("getPrinterSetup"), Variant(c.paper));
        EXPECT_EQ(report().Sections.Count(), c.sections);
        EXPECT_EQ(controlNames("Detail").front(), c.firstInDetail);
        EXPECT_EQ((forms::Size{designer->pageWidth(), designer->pageHeight()}), c.page);
        EXPECT_EQ(control<reportkit::DataControl>("dcRptData").Recordset(), designer->rsData);
        // The expected value is worked out from kind(): snapping is off for Kind::Letter and on
        // for any other kind.
        EXPECT_EQ(designer->ARDesigner.SnapToGrid(), designer->kind() != Kind::Letter);
        EXPECT_EQ(call("bIsFromFormat"), Variant(false));
    }
    // These checks read the layout that the loop opened last, the Correspondence Letterheads one,
    // so that row has to stay at the end of the table.
    EXPECT_EQ(control<Control>("svgSignature").bounds(), (Rect{0, 0, 3960, 720}));
    EXPECT_THAT(section("Detail").Script,
                testing::AllOf(HasSubstr("then\r\n\t\t\trpt.sections(\"detail\").controls(i).height = cint("),
                               testing::EndsWith("\tnext\r\nend sub\r\nSub OnFormat\r\n\r\nEnd Sub\r\n")));
}

// The pairs of rows differ only in letter case, and the request differs with them. The exact
// spelling dsImmunizationGrid picks getImmGridFieldList, while the lower-case one goes the
// ordinary way. Likewise Prescriptions is sent as RxForms, but prescriptions is sent unchanged.
TEST_F(StartUp, AsksTheReportingPageForTheFieldList)
{
    const struct {
        const char *kind, *view, *method;
        std::vector<Variant> arguments;
    } cases[] = {
        {"reports", "dsImmunizationGrid", "getImmGridFieldList", {"dummy"}},
        {"reports", "dsimmunizationgrid", "getFieldList", {"dsimmunizationgrid", "reports", std::int16_t{1}}},
        {"Prescriptions", "v", "getFieldList", {"v", "RxForms", std::int16_t{1}}},
        {"prescriptions", "v", "getFieldList", {"v", "prescriptions", std::int16_t{1}}},
    };
    for (const auto& c : cases) {
        // Some rows share a kind and others a view, so the trace joins both. One side must be a
        // std::string, because two character pointers cannot be added.
        SCOPED_TRACE(c.kind + std::string(c.view));
        open(c.kind, c.view);
        EXPECT_EQ(exec->calls.back().name, "ReportDBAccess." + std::string(c.method));
        EXPECT_EQ(exec->calls.back().arguments, c.arguments);
        EXPECT_EQ(exec->Path, reportingPage);
    }
}

TEST_F(StartUp, ReopensASavedTemplateAndKeepsItsContentWhenOneIsMissing)
{
    open("labels");
    addField("Detail", "fldName", "Patient");
    const Variant record = call("exportTemplate");
    // Puts a different layout on the surface, so that finding fldName later can only come from the
    // loaded record.
    open("reports");

    // The answer also writes to its arguments, which stands for a server that returns values by
    // reference. 17 goes out and 18 comes back into templateID, and the caller's userId turns from
    // 42 to 43. The recorded call still shows the values that were sent.
    exec->answer(getTemplate, [&](Arguments arguments) {
        arguments[0].assign(18);
        arguments[1].assign("43");
        return record;
    });
    std::string userId = "42";
    call("initDesigner", 17, "labels", "v", inOut(userId));
    EXPECT_THAT(exec->calls.back().arguments, ElementsAre(Variant(std::int16_t{17}), "42", "Report Designer"));
    EXPECT_EQ(exec->Path, "/TarskPractice/common/process.asp");
    EXPECT_EQ(designer->templateID, 18);
    EXPECT_EQ(userId, "43");
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData", "fldName"));
    // A loaded layout brings its own data control, which has to be bound to the designer's current
    // recordset again.
    EXPECT_EQ(control<reportkit::DataControl>("dcRptData").Recordset(), designer->rsData);

    // A recordset with a column but no row means that the template does not exist. The user gets a
    // message and the surface keeps fldName, which a newly built labels layout would not have.
    exec->answer(getTemplate, [](Arguments) { return data::Recordset::create({{"template"}}); });
    open("labels", "v", 17);
    EXPECT_EQ(stage.dialogs.back().title, "Template Load Error");
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Template 17 was not found in the Database."));
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData", "fldName"));

    // An answer of the wrong type raises an error to the caller, and the pointer must be back to
    // Default on that path too.
    exec->answer(getTemplate, [&](Arguments) { return page; });
    EXPECT_ERROR(ErrorCode::TypeMismatch, open("labels", "v", 17));
    EXPECT_EQ(designer->mousePointer(), forms::Pointer::Default);
}

// The saved height of Detail may differ from the paper. In the first case its bottom is dragged up
// by 720 before saving, yet refitting the image after reopening must give 15840 again, not 15120.
// In the second the paper itself becomes 14 inches high, 14 * 1440 = 20160, and the refit must
// follow that instead of the usual 11 inches.
TEST_F(StartUp, AReopenedFormKeepsItsPaperWhenTheUserRefitsIt)
{
    const struct {
        const char* kind;
        std::function<void()> reshape;
        Twips paperHeight;
    } cases[] = {
        {"rxforms", [] { user::drag("Detail.Bottom", 0, -720); }, 15840},
        {"claimforms",
         [this] { call("saveFormattingOptions", "", "", false, false, false, 0, 0, 0, 0, 8.5, 14, 1, ""); }, 20160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind);
        c.reshape();
        const Variant record = call("exportTemplate");
        exec->answer(getTemplate, [&](Arguments) { return record; });
        open(c.kind, "v", 5);
        // The image is selected first and then dragged by 450 each way; the section height checked
        // below must end up at the paper height whatever the drag asked for.
        user::click("imgBackground");
        user::drag("imgBackground", 450, 450);
        EXPECT_EQ(report().PageSettings.PaperHeight, c.paperHeight);
        EXPECT_EQ(section("Detail").Height, c.paperHeight);
    }
}

// Both commands report that they are unsupported, but they differ in effect: Save leaves the
// layout alone, while Open leaves just dcRptData, as in a newly opened labels template. The
// messages are taken once at the end, which also checks their order.
TEST_F(StartUp, AnswersTheSurfacesOwnCommands)
{
    open("labels");
    addField("Detail", "fldName", "Patient");
    user::click("Save");
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData", "fldName"));
    user::click("Open");
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData"));
    EXPECT_THAT(stage.takeMessages(),
                ElementsAre("This feature is not supported at this time.  Please save from the filter page.",
                            "This feature is not supported at this time."));
}

// The helpers go through the designer's public calls and read the result back, so the tests judge
// what a consumer of the export receives and not the designer's inner state.
class Export : public DesignerTest {
protected:
    /// The layout as a reader of the record gets it.
    std::shared_ptr<Report> exported()
    {
        const auto layout = std::make_shared<Report>();
        // The column is created as Template, so this lookup relies on column names being matched
        // without regard to case.
        layout->LoadLayout(objectAs<data::Recordset>(call("exportTemplate"))->value("template"));
        return layout;
    }

    // Exports anew on each call, so a change made to the layout between two calls is seen by the
    // second.
    std::string scriptOf(const char* name) { return exported()->Sections.Item(name)->Script; }
    // Needs an open template, because exportFieldsXML returns Nothing before that.
    std::string usedFields() { return objectAs<xml::Document>(call("exportFieldsXML"))->documentElement()->xml(); }

    /// Each line is written between bars, so that blanks at its ends can be seen.
    static std::string script(std::string_view barred)
    {
        // substr(1) drops the line break that follows the opening of the raw string, so the text
        // must not be empty. Then the bars go and each \n becomes \r\n: "\n|else |\n|end if|"
        // gives "else \r\nend if". A bar can therefore not be part of an expected script.
        return text::replaceAll(text::replaceAll(barred.substr(1), "|", ""), "\n", "\r\n");
    }
};

TEST_F(Export, GivesOnePendingRowAndNeedsATemplate)
{
    // With no template open the two exports fail differently: this one raises an error, the other
    // shows a message and returns Nothing.
    EXPECT_ERROR(ErrorCode::ObjectNotSet, call("exportTemplate"));
    EXPECT_TRUE(call("exportFieldsXML").isNothing());
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Unable to determine Field List."));

    open("labels");
    const auto record = objectAs<data::Recordset>(call("exportTemplate"));
    ASSERT_EQ(record->columns().size(), 1);
    EXPECT_EQ(record->columns()[0].name, "Template");
    EXPECT_EQ(record->columns()[0].type, data::FieldType::Binary);
    EXPECT_EQ(record->RecordCount(), 1);
    EXPECT_EQ(record->Status(), data::RowStatus::New);

    // A very long text makes the layout too much to export. The test asks only for some error, not
    // for a particular one.
    addField("Detail", "fldLong", "").Text = std::string(2'560'000, 'x');
    EXPECT_NE(test::errorOf([&] { call("exportTemplate"); }).number(), 0);
}

TEST_F(Export, OnlyAClaimFormLosesItsPicture)
{
    open("rxforms");
    // Must run before the picture is written below, since it relies on the file being absent.
    EXPECT_ERROR(ErrorCode::FileNotFound, call("LoadImage"));
    const Bytes picture = forms::Picture::fromGreys(2, 2, {0, 80, 160, 240})->bytes();
    test::writeProfileFile("drive_c/temp/tempimage.jpg", std::string(picture.begin(), picture.end()));
    for (const std::string kind : {"rxforms", "claimforms"}) {
        open(kind);
        call("LoadImage");
        // Shows that the picture did reach the designer, so its absence from an exported claim
        // form is the work of the export and not of a failed load.
        ASSERT_TRUE(designer->background().Picture);
        const auto saved = exported()->Sections.Item("Detail")->Controls.Item<reportkit::Image>("imgBackground");
        EXPECT_EQ(saved->Picture != nullptr, kind == "rxforms");
    }
}

TEST_F(Export, WritesTheCalculationScriptsToTheBlank)
{
    open("reports");
    addField("Detail", "fldPercent1", "");
    // A quotation mark inside a column name is doubled in the script, so 6" Qty becomes "6"" Qty"
    // there. The division is guarded: a zero divisor gives 0 instead of a run-time error.
    addField("Detail", "fldCalcField2", "").Tag = "= [A/R Balance] / [6\" Qty]";
    // A dataset sum needs no script, so this field is missing from the expected text. In a
    // template equation the product does get a line, but the unknown operator ":" gets none.
    addField("Detail", "fldCalcField3", "").Tag = "= [A/R Balance] + [Qty]";
    addField("ReportFooter", "fldTemplateEquationField4", "").Tag = "[A] / [B]";
    addField("ReportFooter", "fldTemplateEquationField5", "").Tag = "[A] * [B]";
    addField("ReportFooter", "fldTemplateEquationField6", "").Tag = "[A] : [B]";
    // The checks below export again through scriptOf. As they compare whole scripts, they would
    // fail if an export appended to the script left by an earlier one.
    call("exportTemplate");

    // A section without calculated fields still gets the empty procedure.
    EXPECT_EQ(scriptOf("PageHeader"), "sub OnBeforePrint\r\nend sub");
    EXPECT_EQ(scriptOf("Detail"), script(R"(
|sub OnBeforePrint|
|if rpt.sections("Detail").controls("fldSecondField1").datavalue = 0 then|
|rpt.sections("Detail").controls("fldPercent1").datavalue = 0|
|else|
|rpt.sections("Detail").controls("fldPercent1").datavalue = rpt.sections("Detail").controls("fldFirstField1").datavalue  / rpt.sections("Detail").controls("fldSecondField1").datavalue |
|end if|
|rpt.sections("detail").controls("fldCalcField2").datafield = ""|
|if rpt.sections("detail").controls("dcRptData").Recordset.Fields("6"" Qty") = 0 then|
|rpt.sections("Detail").controls("fldCalcField2").datavalue = 0|
|else|
|rpt.sections("Detail").controls("fldCalcField2").datavalue = rpt.sections("detail").controls("dcRptData").Recordset.Fields("A/R Balance") / rpt.sections("detail").controls("dcRptData").Recordset.Fields("6"" Qty")|
|end if|
|end sub|)"));
    EXPECT_EQ(scriptOf("ReportFooter"), script(R"(
|sub OnBeforePrint|
|if rpt.sections("ReportFooter").controls("B").datavalue = 0 then|
|rpt.sections("ReportFooter").controls("fldTemplateEquationField4").datavalue = 0 |
| else|
|rpt.sections("ReportFooter").controls("fldTemplateEquationField4").datavalue = rpt.sections("ReportFooter").controls("A").datavalue / rpt.sections("ReportFooter").controls("B").datavalue |
|end if|
|rpt.sections("ReportFooter").controls("fldTemplateEquationField5").datavalue = rpt.sections("ReportFooter").controls("A").datavalue * rpt.sections("ReportFooter").controls("B").datavalue |
|end sub|)"));

    // The section name is written inside quoted strings of the script, which cannot run over a
    // line end, so the export is refused.
    section("ReportFooter").Name = "Report\nFooter";
    EXPECT_ERROR(ErrorCode::InvalidCall, call("exportTemplate"));
}

TEST_F(Export, WritesTheMergeScriptToTheBlank)
{
    open("letters");
    EXPECT_EQ(scriptOf("Detail"), "sub OnFormat\r\nend sub\r\n");

    // One mark of each sort: Current Date becomes a call of date(), a column gets a null test that
    // puts in an empty string, and brackets without "!" are plain text. The quotation marks belong
    // to the column name, so each is doubled inside the quoted string, which gives """Name""".
    designer->letterBody().setText("[!Current Date] Dear [!\"Name\"], [no field]");
    EXPECT_EQ(scriptOf("Detail"), script(R"(
|sub OnFormat|
|rpt.sections("detail").controls("RichEdit1").replacefield  "Current Date", date() |
|if isnull( rpt.sections("detail").controls("dcRptData").recordset.Fields("""Name""")) then|
|rpt.sections("detail").controls("RichEdit1").replacefield  """Name""", ""|
|else |
|rpt.sections("detail").controls("RichEdit1").replacefield  """Name""", rpt.sections("detail").controls("dcRptData").recordset.Fields("""Name""")|
|end if |
|end sub|
)"));

    // A name with a line break and a mark that is never closed both stop the export. In the second
    // text the valid [!Patient] before it does not save the rest.
    for (const char* text : {"[!Patient\r\nName]", "[!Patient] and [!Amount"}) {
        designer->letterBody().setText(text);
        EXPECT_ERROR(ErrorCode::InvalidCall, call("exportTemplate"));
    }
}

// Patient is listed once although a group and two fields use it, one of them in lower case. An
// expression gives the columns in its brackets, so =date() gives none and =[Age] + [Other] gives
// Age, with Other left out. The column a group is keyed on comes last with visible="0", and an
// empty key adds nothing.
TEST_F(Export, ListsTheFieldsThatALayoutUses)
{
    open("reports");
    call("addGroup", "Patient", "PatientID", 1);
    call("addGroup", "Doctor's Name", "", 2);
    for (const char* column : {"Patient", "patient", "=date()", "Percentage Field", "=[Age] + [Other]"})
        addField("Detail", "Field1", column);
    addField("Detail", "fldCalcField1", "").Tag = "= [Amount] / [Qty]";
    // The tag is split at semicolons into rule id and type, and a third part is dropped. Without a
    // type the attribute is left out. The same column appears twice because the rule ids differ.
    addField("Detail", "fldRule1", "Is Minor").Tag = "7;Mark;ignored";
    addField("Detail", "fldRule2", "Is Minor").Tag = "8";

    EXPECT_EQ(usedFields(), R"(<fields><field fieldname="Patient"/><field fieldname="Doctor's Name"/>)"
                            R"(<field fieldname="Age"/><field fieldname="Amount"/><field fieldname="Qty"/>)"
                            R"(<field fieldname="Is Minor" ruleid="7" ruletype="Mark"/>)"
                            R"(<field fieldname="Is Minor" ruleid="8"/>)"
                            R"(<field fieldname="PatientID" visible="0"/></fields>)");
    // The export requests the field list again, with 0 as the last argument where opening sends 1.
    EXPECT_EQ(exec->calls.back().arguments.back(), Variant(std::int16_t{0}));
}

TEST_F(Export, ListsOnlyTheMergeFieldsOfALetter)
{
    // CurrentDate is made a real column first, so its absence from the result shows that the mark
    // itself is excluded, not that the column is unknown. Unknown is left out for having no
    // column, the Qty field for not being a merge mark, and the second Amount as a repeat.
    columns.push_back({"CurrentDate"});
    open("letters");
    addField("Detail", "Field1", "Qty");
    designer->letterBody().setText("[!CurrentDate] [!Amount] [!Unknown] [!Patient] [!Amount]");
    EXPECT_EQ(usedFields(), R"(<fields><field fieldname="Amount"/><field fieldname="Patient"/></fields>)");
}

} // namespace
} // namespace qpx::reportdesigner
