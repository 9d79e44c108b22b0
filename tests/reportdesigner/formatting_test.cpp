// What the formatting page asks of the control: page layout, the page header and grouping.

#include "platform/xml/document.h"
#include "tests/reportdesigner/fixture.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::SummaryKind;

class Formatting : public DesignerTest {
protected:
    /// On Legal paper turned sideways.
    void format(const char* title, bool items, const std::string& groups = "")
    {
        // The margins are in inches, in the order top, bottom, left, right, followed by the
        // paper's width and height. On paper of 20160 by 12240 twips this leaves a width of 20160
        // - 1440 - 360 = 18360 and a height of 12240 - 720 - 1080 = 10440. Some numbers are passed
        // as text, which must work as well.
        call("saveFormattingOptions", title, "", items, items, items, 0.5, "0.75", 1, 0.25, 14, 8.5, "2", groups);
    }

    std::string xmlOf(const char* member) { return objectAs<xml::Document>(call(member))->documentElement()->xml(); }

    // Each entry is the raw attribute text of one groupby element, so the caller does the quoting
    // and can leave an attribute out. The grouping sits below a root element here, while other
    // tests pass it as the root.
    static std::string grouping(const Texts& entries)
    {
        std::string text = "<form><grouping>";
        for (const std::string& attributes : entries)
            text += "<groupby " + attributes + "/>";
        return text + "</grouping></form>";
    }
};

TEST_F(Formatting, AppliesAWholeFormToAReport)
{
    open("reports");
    designer->put("bIsFromFormat", true);
    format("Charges", true, grouping({"groupname='Patient' groupid='PatientID'"}));

    EXPECT_EQ(call("getMargins"), Variant("720,1080,1440,360"));
    EXPECT_EQ(call("getPrinterSetup"), Variant("20160,12240,2"));
    EXPECT_EQ(report().PrintWidth, 18360);
    EXPECT_EQ(call("getTitle"), Variant("Charges"));
    EXPECT_EQ(control<Label>("lblDate").bounds(), (Rect{9160, 270, 630, 270}));
    // The field starts where its label's column ends, 9160 + 630 = 9790, and the time stands one
    // row of 270 below the date.
    EXPECT_EQ(control("fldTime").bounds(), (Rect{9790, 540, 990, 270}));
    EXPECT_EQ(xmlOf("getTitleControls"), R"(<controls><control name="lblReportTitle" text="Charges"/></controls>)");
    // The group is read back by its id: "PatientID" appears as the name too, although the form
    // said "Patient".
    EXPECT_EQ(xmlOf("getGroups"),
              R"(<grouping><groupby groupname="PatientID" groupid="PatientID" headername="qpxHeader1"/></grouping>)");
    EXPECT_FALSE(designer->bIsFromFormat);

    // An empty title does not remove the title's label, which stays in the header with the page,
    // date and time items.
    format("", true);
    EXPECT_THAT(controlNames("PageHeader"), ElementsAre("lblFilterCriteria", "lblReportTitle", "lblPageNumber",
                                                        "fldPageNumber", "lblDate", "fldDate", "lblTime", "fldTime"));
    format("Payments", false);
    EXPECT_THAT(controlNames("PageHeader"), ElementsAre("lblFilterCriteria", "lblReportTitle"));
    EXPECT_EQ(call("getTitle"), Variant("Payments"));
    // Formatting again changes the caption but leaves the label 10800 wide. Only addReportTitle,
    // given the label's name, brings it to the full print width of 18360.
    EXPECT_EQ(control<Label>("lblReportTitle").Width, 10800);

    call("addReportTitle", "Fresh", "lblReportTitle");
    EXPECT_EQ(control<Label>("lblReportTitle").Width, 18360);
}

TEST_F(Formatting, FitsLettersAndLabelsToThePageAndGivesThemNoHeader)
{
    open("letters");
    format("Ignored", true);
    EXPECT_EQ(designer->letterBody().Width, 18360);
    // New margins alone do not refit the body; resetSize does that. With 2 inches on the left and
    // right, 20160 - 2880 - 2880 = 14400.
    call("setMargins", 1, 1, 2, 2);
    call("resetSize");
    EXPECT_EQ(designer->letterBody().Width, 14400);

    open("labels");
    format("Ignored", true);
    EXPECT_EQ(section("Detail").Height, 10440);
    // An empty value puts the orientation back to 1 and leaves the paper's size alone.
    call("setPrinterOptions", Variant());
    EXPECT_EQ(call("getPrinterSetup"), Variant("20160,12240,1"));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, call("getTitle"));
}

TEST_F(Formatting, RefusesWhatItCannotUse)
{
    open("reports");
    // The margins are applied one by one, so the 2 inches ahead of the Null remain in force (2880)
    // while the other three keep their old values.
    EXPECT_ERROR(ErrorCode::InvalidUseOfNull, call("setMargins", 2, Null(), 1, 1));
    EXPECT_EQ(call("getMargins"), Variant("2880,1440,720,720"));
    EXPECT_ERROR(ErrorCode::TypeMismatch, call("removeControls", "PageHeader", "lblFilterCriteria"));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, call("addReportTitle", "Title", "lblMissing"));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, call("editDate", "replace"));
    // Paper this wide makes the title's width overflow. The check of PageHeader below also shows
    // that no title was left behind by the failed calls.
    report().PageSettings.PaperWidth = 40000;
    EXPECT_ERROR(ErrorCode::Overflow, call("addReportTitle", "Title", ""));

    call("editDate", "New");
    // The first element of the array is skipped. With the name in that place nothing is removed;
    // the next call puts an empty value first, and the label goes.
    call("removeControls", "PageHeader", std::vector<Variant>{"lblFilterCriteria"});
    EXPECT_THAT(controlNames("PageHeader"), ElementsAre("lblFilterCriteria"));
    call("removeControls", "PageHeader", std::vector<Variant>{Variant(), "lblFilterCriteria"});
    EXPECT_THAT(controlNames("PageHeader"), IsEmpty());
}

// Header items are recognised by what they show and not by name: a page count, "of", or a date or
// time expression in upper or lower case. The old page items and the old time disappear, while
// Field2 stays beside the new date pair.
TEST_F(Formatting, ReplacesTheOlderFormsOfHeaderItems)
{
    open("reports");
    call("setBooleanValues");
    addField("PageHeader", "Field1", "").SummaryType = SummaryKind::PageCount;
    addControl<Label>(section("PageHeader"), "Label1").Caption = "of";
    addField("PageHeader", "Field2", "=Date()");
    addField("PageHeader", "Field3", "=time()");
    EXPECT_EQ(call("getPageControl"), Variant("Field1"));
    EXPECT_EQ(call("getDateControl"), Variant("Field2"));

    call("setPageHeaderOptions", true, true, false);
    EXPECT_THAT(controlNames("PageHeader"),
                ElementsAre("lblFilterCriteria", "Field2", "lblPageNumber", "fldPageNumber", "lblDate", "fldDate"));
    // With no time item left the answer is an empty string, not an error.
    EXPECT_EQ(call("getTimeControl"), Variant(""));
}

TEST_F(Formatting, ShrinksSectionsOnlyWhenTheUserAgrees)
{
    open("reports");
    // Detail shrinks to the field's lower edge plus 360: 100 + 270 + 360 = 730. The image, which
    // reaches down to 2800, does not hold the section open.
    addField("Detail", "Field1", "Amount").Top = 100;
    addControl<reportkit::Image>(section("Detail"), "Image1", {0, 0, 900, 2800});
    // One twip above the 360 that an empty section is brought down to.
    section("PageFooter").Height = 361;

    stage.answers = {"No", "Yes"};
    call("checkExtraSpace");
    EXPECT_EQ(section("Detail").Height, 2880);
    call("checkExtraSpace");
    EXPECT_EQ(section("Detail").Height, 730);
    EXPECT_EQ(section("PageFooter").Height, 360);
    EXPECT_EQ(section("PageHeader").Height, 1230);

    call("checkExtraSpace");
    open("reports", "dsSuperbill");
    call("checkExtraSpace");
    // Five lines above call for a check four times, but only the first two had a question to ask:
    // the third finds nothing left to shrink, and the new report on the other view asks nothing
    // either.
    ASSERT_EQ(stage.dialogs.size(), 2);
    EXPECT_EQ(stage.dialogs[0].title, "TarskZaved");
}

// The answer "Yes" arrives when the report it was about has been replaced. It must not be applied
// to the letter, whose Detail keeps its 12960.
TEST_F(Formatting, ShrinksNothingWhenThePageOpensALetterWhileTheQuestionWaits)
{
    open("reports");
    const forms::DialogHandler stageHandler = forms::setDialogHandler([&](const forms::Dialog&) {
        open("letters");
        return Variant("Yes");
    });
    call("checkExtraSpace");
    // Puts the stage's own handler back, as the lambda refers to this test and must not be called
    // after it.
    forms::setDialogHandler(stageHandler);
    EXPECT_EQ(section("Detail").Height, 12960);
}

TEST_F(Formatting, NestsGroupsAndRemovesThoseNoLongerWanted)
{
    open("labels");
    // The entry without a name takes no number, so A, B, C and D become groups 1 to 4. The empty
    // id of A makes the name serve as the section's DataField.
    call("setGroupBys", grouping({"groupname='A' groupid=''", "groupname=''", "groupname='B' groupid='BID'",
                                  "groupname='C' groupid='CID'", "groupname='D' groupid='DID'"}));
    EXPECT_THAT(sectionNames(), ElementsAre("qpxHeader1", "qpxHeader2", "qpxHeader3", "qpxHeader4", "Detail",
                                            "qpxFooter4", "qpxFooter3", "qpxFooter2", "qpxFooter1"));
    EXPECT_EQ(section("qpxHeader1").DataField, "A");
    EXPECT_EQ(control("qpxGroupText2").Text, "B: ");

    // "Not Supported" leaves group 1 as it is, and E takes over group 2: the header groups by EID,
    // while the field inside shows E. Group 3 is removed, but group 4 stays.
    call("setGroupBys", grouping({"groupname='Not Supported'", "groupname='E' groupid='EID'"}));
    EXPECT_THAT(sectionNames(), ElementsAre("qpxHeader1", "qpxHeader2", "qpxHeader4", "Detail", "qpxFooter4",
                                            "qpxFooter2", "qpxFooter1"));
    EXPECT_EQ(section("qpxHeader2").DataField, "EID");
    EXPECT_EQ(control("qpxGroupText2").Text, "E");
    EXPECT_EQ(control("qpxGroupField2").DataField, "E");

    // A missing groupid is an error, unlike the empty one of A above.
    EXPECT_ERROR(ErrorCode::InvalidUseOfNull, call("setGroupBys", grouping({"groupname='A'"})));
    // Text that is not well-formed XML counts as a form without groups and raises neither an error
    // nor a message.
    call("setGroupBys", "<grouping");
    EXPECT_THAT(sectionNames(), ElementsAre("qpxHeader4", "Detail", "qpxFooter4"));
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

TEST_F(Formatting, AdoptsAGroupThatWasMadeByHand)
{
    open("labels");
    user::click("Group Header/Footer");
    addField("GroupHeader1", "Field1", "Patient");
    addField("GroupFooter1", "Field2", "Amount").SummaryGroup = "GroupFooter1";
    addField("Detail", "Field3", "Amount").SummaryGroup = "GroupHeader1";

    // Header and footer are renamed as a pair, and the field in the header gets the group's
    // standard name. The SummaryGroup of fields in other sections has to follow, or their totals
    // would refer to a section that no longer exists.
    call("setGroupName", 2, "GroupHeader1");
    EXPECT_THAT(sectionNames(), ElementsAre("qpxHeader2", "Detail", "qpxFooter2"));
    EXPECT_THAT(controlNames("qpxHeader2"), ElementsAre("qpxGroupField2"));
    EXPECT_EQ(control("Field2").SummaryGroup, "qpxFooter2");
    EXPECT_EQ(control("Field3").SummaryGroup, "qpxHeader2");

    call("updateGroup", 2, "Ignored");
    call("updateGroup", "1", "PatientID");
    call("addGroup", "Patient", "PatientID", 2);
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
    // Group 2 already shows Patient, so the call before this one passed silently. Another column
    // brings the warning about the text inside the group.
    call("addGroup", "Age", "Age", 2);
    EXPECT_THAT(stage.takeMessages(),
                ElementsAre("The Age grouping contains a text element that may need to be updated."));
}

} // namespace
} // namespace qpx::reportdesigner
