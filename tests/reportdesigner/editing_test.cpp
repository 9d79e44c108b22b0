// What becomes of the user's own edits: the rules of each kind, rule and signature entries, and the delete guard.

#include "tests/reportdesigner/fixture.h"

namespace qpx::reportdesigner {
namespace {

using Rules = DesignerTest;

// The kind decides the font, and its case does not matter: "LABELS" and "claimforms" are both
// known. A dropped field takes the column's name as its DataField and starts with MultiLine,
// WordWrap and CanGrow all off.
TEST_F(Rules, FormatADroppedFieldByKind)
{
    const std::pair<const char*, forms::Font> cases[] = {
        {"reports", {"Arial", 10}},
        {"LABELS", {"Arial", 10}},
        {"claimforms", {"Courier New", 12, true}},
        {"correspondence letterheads", {"Arial", 10}},
        {"rxforms", {"Arial Narrow", 8}},
    };
    for (const auto& [kind, font] : cases) {
        SCOPED_TRACE(kind);
        open(kind);
        user::drop("Amount", "Detail", {900, 360});
        // New controls go to the end of the section's collection, so the last name is that of the
        // field just dropped, whatever the layout already held.
        const Field& field = control(controlNames("Detail").back());
        EXPECT_EQ(field.DataField, "Amount");
        EXPECT_FALSE(field.MultiLine || field.WordWrap || field.CanGrow);
        EXPECT_EQ(field.Font, font);
    }
}

// Two separate refusals: one depends on the kind of template, the other on the number that the
// hosting page gives as checkPage.
TEST_F(Rules, RefuseSectionsThatTheKindOrThePageForbids)
{
    for (const std::string kind : {"Letters", "Labels"}) {
        open(kind);
        user::click("Report Header/Footer");
        user::click("Page Header/Footer");
        EXPECT_THAT(sectionNames(), ElementsAre("Detail"));
        // The message repeats the kind as the caller spelled it, capital letter included, so the
        // loop opens "Letters" and not "letters".
        EXPECT_THAT(stage.takeMessages(), ElementsAre("You cannot add Report Headers and Footers to " + kind + ".",
                                                      "You cannot add Page Headers and Footers to " + kind + "."));
    }

    // The loop has left "Labels" open. That kind may have groups, so only the page number stands
    // in the way here. It is read anew at each click: 2 refuses, and 1 then lets the same click
    // through.
    page->checkPage = 2;
    user::click("Group Header/Footer");
    EXPECT_THAT(sectionNames(), ElementsAre("Detail"));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(HasSubstr("this page.  Please return to the Formatting page")));
    page->checkPage = 1;
    user::click("Group Header/Footer");
    EXPECT_THAT(sectionNames(), ElementsAre("GroupHeader1", "Detail", "GroupFooter1"));
}

// A dropped column ends up as "[!Name]" in the letter's text and leaves no control behind, while
// the tools "Label" and "Field" do become controls. The text grows in the order of the drops:
// "Rule Field" lands at {0, 0} and still comes after "Patient".
TEST_F(Rules, TurnAFieldDroppedOnALetterIntoAMergeField)
{
    open("letters");
    designer->letterBody().setText("Señora ");
    user::drop("Patient", "Detail", {2000, 3000});
    user::drop("Rule Field", "Detail", {0, 0});
    user::drop("Label", "Detail", {900, 900});
    user::drop("Field", "Detail", {900, 1800});
    EXPECT_EQ(designer->letterBody().Text(), "Señora [!Patient][!Rule Field]");
    EXPECT_THAT(controlNames("Detail"), ElementsAre("RichEdit1", "dcRptData", "Label1", "Field1"));
}

// The letter body and the background must fill the page, so each drag, be it of the control, its
// corner or the section's edge, has to end with the old bounds, PrintWidth and Detail height.
TEST_F(Rules, PutTheLetterBodyAndTheBackgroundBack)
{
    const struct {
        const char* kind;
        std::string control;
        // In twips, 1440 to the inch: the rxforms background covers 8.5 by 11 inches (12240 by
        // 15840), and the letter body 5.5 by 9 inches (7920 by 12960).
        Rect page;
    } cases[] = {{"letters", "RichEdit1", {0, 0, 7920, 12960}}, {"rxforms", "imgBackground", {0, 0, 12240, 15840}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind);
        int edits = 0;
        // Counts the layout changes. Without it the test would also pass if a drag had never
        // reached the designer, since the bounds would be unchanged then too.
        const ScopedConnection counting = designer->ARDesigner.LayoutChange.connect([&](auto&&...) { ++edits; });
        user::click(c.control);
        for (const std::string& part : {c.control, c.control + ".TopLeft", std::string("Detail.Right")}) {
            user::drag(part, 450, 450);
            // The exchange sets the counter back to zero, so each part has to cause a change of
            // its own.
            EXPECT_GT(std::exchange(edits, 0), 0) << part;
            EXPECT_EQ(control<Control>(c.control).bounds(), c.page) << part;
            EXPECT_EQ(report().PrintWidth, c.page.width) << part;
            EXPECT_EQ(section("Detail").Height, c.page.height) << part;
        }
    }
}

// The drag pulls the lower edge of Detail down by 450 twips. Only the kinds marked true may grow,
// and in no case may the paper change with the section.
TEST_F(Rules, LetOnlySomeKindsResizeTheirDetail)
{
    const std::pair<const char*, bool> cases[] = {
        {"letters", false}, {"labels", false}, {"claimforms", false},
        {"rxforms", true},  {"reports", true}, {"correspondence letterheads", true},
    };
    for (const auto& [kind, resizes] : cases) {
        SCOPED_TRACE(kind);
        open(kind);
        const Twips height = section("Detail").Height;
        const Twips paper = report().PageSettings.PaperHeight;
        user::drag("Detail.Bottom", 0, 450);
        EXPECT_EQ(section("Detail").Height > height, resizes);
        EXPECT_EQ(report().PageSettings.PaperHeight, paper);
    }
}

// Pulling the right edge in by 900 twips must leave PrintWidth as it was, also for the kinds whose
// Detail may grow in height.
TEST_F(Rules, KeepThePrintWidthToThePageOfEveryKind)
{
    for (const char* kind : {"letters", "labels", "reports", "claimforms", "rxforms", "correspondence letterheads"}) {
        SCOPED_TRACE(kind);
        open(kind);
        const Twips width = report().PrintWidth;
        user::drag("Detail.Right", -900, 0);
        EXPECT_EQ(report().PrintWidth, width);
    }
}

// With RichEdit1 gone there is no letter body to take the merge field, so the drop fails halfway.
// The user gets one message, and Field1, which had been added by then, stays: nothing is rolled
// back.
TEST_F(Rules, ShowAFailureAndKeepWhatWasDone)
{
    open("letters");
    section("Detail").Controls.Remove("RichEdit1");
    user::drop("Patient", "Detail", {900, 900});
    EXPECT_EQ(stage.takeMessages().size(), 1);
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData", "Field1"));
}

using SpecialFields = DesignerTest;

// A rule takes two steps. The drop asks the page for its builder and leaves no control in Detail;
// the page then calls addRuleField, which creates the field at the place of the drop.
TEST_F(SpecialFields, ARuleComesFromThePagesBuilder)
{
    open("claimforms");
    // Before a drop there is no place for the rule, and the call fails instead of choosing one.
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, call("addRuleField", 7, "Is Minor", "Mark"));
    user::drop("Rule Field", "Detail", {1440, 360});
    EXPECT_EQ(page->ruleBuilders, 1);
    EXPECT_THAT(controlNames("Detail"), ElementsAre("imgBackground", "dcRptData"));

    EXPECT_EQ(call("addRuleField", 7, "Is Minor", "Mark"), Variant());
    const Field& rule = control("fldRule" + stamp);
    // Left and top are those of the drop, {1440, 360}; the size of 1440 by 270 is the field's own.
    EXPECT_EQ(rule.bounds(), (Rect{1440, 360, 1440, 270}));
    EXPECT_EQ(rule.DataField, "Is Minor");
    // The Tag joins the first and the third argument with a semicolon, while the second becomes
    // the DataField.
    EXPECT_EQ(rule.Tag, "7;Mark");
    EXPECT_EQ(rule.Font, (forms::Font{"Courier New", 12, true}));

    open("correspondence letterheads");
    call("addRuleField", 7, "Is Minor", "Mark");
    // The name carries the same stamp as before, since the clock stands still and the newly opened
    // layout has no such field yet. The font differs from the Arial 10 that an ordinary field gets
    // on a letterhead.
    EXPECT_EQ(control("fldRule" + stamp).Font, (forms::Font{"Arial Narrow", 8}));
}

// The first round creates the four signatures, each under a fixed name. The second drops them all
// again and must add no control, only one message for each entry.
TEST_F(SpecialFields, EachSignatureStandsOnce)
{
    open("rxforms");
    const Texts entries{"Author: Digitized Signature", "Prescriber: Signature 1", "Prescriber: Signature 2",
                        "Delegate: Signature"};
    for (int round = 0; round < 2; ++round) {
        for (const std::string& entry : entries)
            user::drop(entry, "Detail", {900, 1800});
        EXPECT_THAT(controlNames("Detail"),
                    ElementsAre("imgBackground", "dcRptData", "svgSignature", "PrescriberSignature1",
                                "PrescriberSignature2", "DelegateSignature"));
        // The expected count follows the round: 0 * 4 gives an empty list, 1 * 4 gives four equal
        // messages.
        EXPECT_EQ(stage.takeMessages(),
                  Texts(round * entries.size(), "This template already contains the selected signature field."));
    }
    EXPECT_EQ(control<reportkit::Signature>("DelegateSignature").bounds(), (Rect{900, 1800, 3960, 720}));
}

// An entry is special only on the kinds that support it. Elsewhere the drop gives an ordinary
// Field1, bound to the entry's own text.
TEST_F(SpecialFields, AnEntryOfAnotherKindStaysAPlainField)
{
    for (const auto& [kind, entry] : {std::pair("claimforms", "Subtotal Field"), {"reports", "Rule Field"}}) {
        open(kind);
        user::drop(entry, "Detail", {900, 900});
        EXPECT_EQ(control("Field1").DataField, entry);
    }
}

class DeleteGuard : public DesignerTest {
protected:
    /// Tries to delete the element, and tells what came of it: "gone", "kept", or the message.
    std::string remove(const std::string& name)
    {
        // The key acts on what is selected, so the click has to come first.
        user::click(name);
        user::press("Delete");
        // The name may be that of a section or of a control, so both are searched.
        const bool kept = report().Sections.find(name) || report().Sections.findControl(name);
        const Texts messages = stage.takeMessages();
        // "gone" wins over any message, so a deletion that also showed one still counts as done.
        // "kept" means that the element stayed and nothing was said.
        return !kept ? "gone" : messages.empty() ? "kept" : messages.back();
    }
};

// The rows share one report, so each runs on what the earlier ones left. The group's footer is
// refused with a message, the title, date and time stay silently, and the field inside the group's
// header may go.
TEST_F(DeleteGuard, KeepsWhatAReportNeeds)
{
    open("Reports");
    call("saveFormattingOptions", "Title", "", true, true, true, 1, 1, 0.5, 0.5, 8.5, 11, 1,
         "<grouping><groupby groupname='Patient' groupid=''/></grouping>");
    const std::pair<const char*, const char*> cases[] = {
        {"dcRptData", "You are not allowed to delete the data control."},
        {"qpxFooter1",
         "You are not allowed to delete groups.  Please go to the Formatting page to modify your groups."},
        {"PageFooter", "You are not allowed to delete the page header or footer on a report."},
        {"lblReportTitle", "kept"},
        {"lblDate", "kept"},
        {"fldTime", "kept"},
        {"lblFilterCriteria", "gone"},
        {"qpxGroupField1", "gone"},
        {"ReportFooter", "gone"},
    };
    for (const auto& [name, outcome] : cases)
        EXPECT_EQ(remove(name), outcome) << name;
}

TEST_F(DeleteGuard, KeepsWhatALetterOrALetterheadNeeds)
{
    open("letters");
    EXPECT_EQ(remove("RichEdit1"), "kept");

    constexpr auto required = "This control is required for Correspondence Letterheads and may not be deleted.";
    open("correspondence letterheads");
    // A second enclosures field lets fldEnc go. After that fldEnc2 is the last one and is refused,
    // so the order of these two rows matters.
    addField("ReportFooter", "fldEnc2", "Letter: Enclosures").Left = 5000;
    const std::pair<const char*, const char*> cases[] = {
        {"reBody", required},  {"fldRecName", required}, {"fldCC", required},    {"fldEnc", "gone"},
        {"fldEnc2", required}, {"svgSignature", "gone"}, {"PageFooter", "gone"},
    };
    for (const auto& [name, outcome] : cases)
        EXPECT_EQ(remove(name), outcome) << name;
}

// Equations guard their operands, percentages do not. The fields created here get the stamps 05,
// 06 and 07, although the test never moves the clock.
TEST_F(DeleteGuard, KeepsOperandsAndClearsUpAfterCalculatedFields)
{
    open("reports");
    designer->bIsFromFormat = true;
    // The Tag holds text of its own, to show that the references which equations add behind it can
    // be taken out again without harming it.
    addField("Detail", "A", "Amount").Tag = "abc";
    addField("Detail", "B", "Qty").Top = 450;
    call("AddTemplateEquationField", "Detail", "Detail - Amount (A)", "Detail - Qty (B)", 3000, 0, "+");
    // A is both operands here, so A's Tag gets two references to this one equation.
    call("AddTemplateEquationField", "Detail", "Detail - Amount (A)", "Detail - Amount (A)", 3000, 450, "*");
    call("AddPercentField", "Detail - Amount (A)", "Detail - Qty (B)", 3000, 900);
    const std::string sum = "fldTemplateEquationField20240102030405";
    const std::string square = "fldTemplateEquationField20240102030406";

    // The message lists both equations and ends there: the percentage, which also uses A, is not
    // named.
    EXPECT_THAT(remove("A"), testing::EndsWith("prior to deleting.\r\n" + sum + "\r\n" + square + "\r\n"));
    EXPECT_EQ(remove(sum), "gone");
    // Only the references of the deleted sum are gone; the two that belong to the square remain.
    EXPECT_EQ(control("A").Tag, "abc|fldFirstField20240102030406|fldSecondField20240102030406");
    // With the sum deleted no equation uses B any more, and the remaining percentage does not hold
    // it back.
    EXPECT_EQ(remove("B"), "gone");
    EXPECT_EQ(remove(square), "gone");
    EXPECT_EQ(control("A").Tag, "abc");
    EXPECT_EQ(remove("fldPercent20240102030407"), "gone");
    // Whatever the calculated fields had brought into Detail must have left with them.
    EXPECT_THAT(controlNames("Detail"), ElementsAre("dcRptData", "A"));
}

} // namespace
} // namespace qpx::reportdesigner
