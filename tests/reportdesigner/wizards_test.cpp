// The five calculated fields, made and edited through their wizards.

#include "tests/reportdesigner/fixture.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::SummaryFunction;
using reportkit::SummaryKind;

// Two routes lead to a wizard. A dropped entry is only noted and its wizard opens at the next
// tick, while selecting a calculated field first brings an offer to edit it. add and edit follow
// these routes and check that exactly one wizard appears.
class Wizards : public DesignerTest {
protected:
    Wizards()
    {
        // The apostrophe in the view name is there for the dataset equation test, which checks how
        // it is quoted in a query. The group supplies the sections qpxHeader1 and qpxFooter1 that
        // the tests use.
        open("reports", "ds'Charges");
        call("addGroup", "Patient", "PatientID", 1);
    }

    // One second is enough for the designer to serve one waiting request. It also moves the clock,
    // and so the stamp in the names of new fields.
    void tick() { user::wait(system::Milliseconds(1000)); }

    /// Drops the entry and works the wizard that follows.
    void add(const std::string& entry, const std::string& sectionName, const std::function<void()>& work,
             forms::Point place = {4500, 0})
    {
        user::drop(entry, sectionName, place);
        expectWizard(work, [&] { tick(); });
    }

    /// Selects the field, agrees to edit it and works the wizard.
    void edit(const std::string& field, const std::function<void()>& work)
    {
        // Selects something else first, so that the click on the field is a change of selection
        // even when the field was already selected.
        user::click("PageFooter");
        expectWizard(work, [&] { user::click(field); });
    }

    static Texts itemsOf(const std::string& list) { return user::read(list).items.value(); }
    static std::string textOf(const std::string& name) { return user::read(name).text; }

    Texts titles() const
    {
        Texts found;
        // The stage keeps message boxes as well as forms, in the order in which they opened, for
        // the whole test.
        for (const forms::Dialog& dialog : stage.dialogs)
            found.push_back(dialog.title);
        return found;
    }

    /// Names are stamped at the tick that follows the first drop.
    const std::string firstStamp = "20240102030406";

private:
    void expectWizard(const std::function<void()>& work, const std::function<void()>& cause)
    {
        int wizards = 0;
        // Called for forms but not for message boxes, so the offer to edit does not count as a
        // wizard. The work has to run in here, while the form is open.
        stage.onForm = [&](const forms::Dialog&) {
            ++wizards;
            work();
        };
        cause();
        // The callback holds references to the local counter and to work, so it must not outlive
        // this call.
        stage.onForm = nullptr;
        EXPECT_EQ(wizards, 1);
    }
};

TEST_F(Wizards, RefuseAnEntryInTheWrongSection)
{
    const struct {
        const char *entry, *section, *allowed;
    } cases[] = {
        {"Dataset Equation Field", "qpxFooter1", "the Detail"},
        {"Subtotal Field", "Detail", "a Group Footer"},
        {"Grand Total Field", "qpxFooter1", "a Report Footer"},
    };
    for (const auto& c : cases) {
        // The names are compared before and after, which shows that a refused entry leaves nothing
        // behind. The count of three dialogs at the end, one message for each row, shows that no
        // wizard opened either.
        const Texts before = controlNames(c.section);
        user::drop(c.entry, c.section, {900, 0});
        tick();
        EXPECT_THAT(stage.takeMessages(),
                    ElementsAre("This field can only be added to " + std::string(c.allowed) + " section."));
        EXPECT_EQ(controlNames(c.section), before);
    }
    EXPECT_EQ(stage.dialogs.size(), 3);
}

TEST_F(Wizards, SayWhenTheyHaveNothingToOffer)
{
    // Keeps only the columns whose names end in "Field", which the wizards do not offer. The
    // template must then be opened again, because the constructor opened it with the full list,
    // and the group has to be added again to the new layout.
    std::erase_if(columns, [](const auto& column) { return !column.name.ends_with("Field"); });
    open("reports");
    call("addGroup", "Patient", "", 1);
    const struct {
        const char *entry, *section, *message;
    } cases[] = {
        {"Percentage Field", "PageHeader", "To calculate a percentage, select"},
        {"Dataset Equation Field", "Detail", "included in an equation."},
        {"Template Equation Field", "Detail", "To create a template equation, select"},
        {"Subtotal Field", "qpxFooter1", "included in a subtotal."},
        {"Grand Total Field", "ReportFooter", "included in a grand total."},
    };
    for (const auto& c : cases) {
        user::drop(c.entry, c.section, {900, 0});
        tick();
        EXPECT_THAT(stage.takeMessages(), ElementsAre(HasSubstr(c.message)));
    }
    EXPECT_EQ(stage.dialogs.size(), 5);
}

TEST_F(Wizards, ServeOneRequestAtATimeInTheirOwnOrder)
{
    addField("Detail", "A", "Amount");
    // Two requests wait at once. The percentage is served first although the subtotal was dropped
    // first, so the order is that of the designer and not of the drops.
    user::drop("Subtotal Field", "qpxFooter1", {900, 0});
    user::drop("Percentage Field", "Detail", {1800, 90});
    EXPECT_THAT(stage.dialogs, IsEmpty());

    stage.onForm = [&](const forms::Dialog&) {
        // Lets a second pass inside the open wizard. The waiting request must not open on top of
        // it.
        const auto open = stage.dialogs.size();
        tick();
        EXPECT_EQ(stage.dialogs.size(), open);
        user::click("OK");
    };
    tick();
    EXPECT_THAT(titles(), ElementsAre("Percentage Field"));
    tick();
    EXPECT_THAT(titles(), ElementsAre("Percentage Field", "Subtotal Field"));
    const std::string total = controlNames("qpxFooter1").at(0);
    // The subtotal lands at 1800,90, the place of the later drop, and not at 900,0 where its own
    // entry fell: waiting requests share one place.
    EXPECT_EQ(control(total).bounds(), (Rect{1800, 90, 1440, 270}));

    // A request also waits while a field is being edited.
    user::drop("Grand Total Field", "ReportFooter", {900, 0});
    // This selection opens the subtotal's wizard at once, and the tick inside the callback must
    // leave the grand total waiting. It is served at the first tick after the edit ends.
    user::click(total);
    EXPECT_EQ(titles().back(), "Subtotal Field");
    tick();
    EXPECT_EQ(titles().back(), "Grand Total Field");
}

TEST_F(Wizards, AddNothingWhenCancelledOrClosed)
{
    add("Grand Total Field", "ReportFooter", [] { user::click("cmdCancelGrandTotal"); });
    add("Grand Total Field", "ReportFooter", [] { user::close(); });
    // A further second after both refusals: the count of two dialogs shows that a request given up
    // is not served again.
    tick();
    EXPECT_THAT(controlNames("ReportFooter"), IsEmpty());
    EXPECT_EQ(stage.dialogs.size(), 2);

    addField("ReportFooter", "fldGrandTotalField1", "Qty");
    // Called directly, without an accepted wizard, the update is refused even though the field
    // exists.
    EXPECT_ERROR(ErrorCode::InvalidCall, call("UpdateGrandTotalField", "ReportFooter", "fldGrandTotalField1"));
}

TEST_F(Wizards, ThePageMayReleaseTheControlWhileOneIsOpen)
{
    // A weak pointer, so that the test itself does not keep the control alive.
    const std::weak_ptr watched = designer;
    add("Grand Total Field", "ReportFooter", [&] {
        // The exchange empties the fixture's pointer and hands the last reference to a temporary,
        // which lives until remove has returned. The click on OK then reaches a wizard whose page
        // has let go of the control. Nothing after this may use designer.
        stage.window().remove(*std::exchange(designer, nullptr));
        user::click("OK");
    });
    tick();
    EXPECT_TRUE(watched.expired());
}

// Five clicks bring two offers. The subtotal is recognised with other text before fldSubtotal,
// whereas "my fldPercent" brings no offer. The click with shift selects two fields at once, and
// the last click comes while bIsFromFormat is true, so neither asks.
TEST_F(Wizards, OfferToEditOnlyACalculatedFieldSelectedOutsideFormatting)
{
    addField("qpxFooter1", "my fldSubtotal", "Amount");
    addField("Detail", "my fldPercent", "Amount");
    addField("Detail", "fldCalcField1", "").Top = 900;
    section("qpxFooter1").Height = 360;
    // Exactly one refusal for each expected offer, so no wizard opens.
    stage.answers = {"No", "No"};
    for (const char* name : {"my fldSubtotal", "my fldPercent", "fldCalcField1"})
        user::click(name);
    constexpr std::int16_t shift = 1;
    user::click("my fldSubtotal", {}, forms::leftButton, shift);
    ASSERT_EQ(designer->ARDesigner.selection().size(), 2);
    designer->put("bIsFromFormat", true);
    user::click("my fldSubtotal");
    EXPECT_THAT(titles(), ElementsAre("Edit Subtotal Field", "Edit Equation Field"));
}

// Only fields that give a number are offered: Patient counts through its DistinctCount but not as
// a plain column. Hidden is left out as invisible, and "Net (2)" because brackets in a control
// name would clash with the form "Section - Column (Name)". The second list also holds the total
// in the report footer, which makes three.
TEST_F(Wizards, Percentage)
{
    addField("Detail", "A", "Amount");
    addField("Detail", "Counted", "Patient").SummaryFunc = SummaryFunction::DistinctCount;
    addField("Detail", "Hidden", "Qty").Visible = false;
    addField("Detail", "Net (2)", "Amount");
    for (const char* column : {"Patient", "Weight", "=[Amount]", "No such column"})
        addField("Detail", "Other", column);
    Field& total = addField("ReportFooter", "T", "Amount");
    total.SummaryType = SummaryKind::GrandTotal;
    total.Font = {"Tahoma", 12, true};

    add("Percentage Field", "Detail", [] {
        EXPECT_THAT(itemsOf("cboPercentField1"), ElementsAre("Detail - Amount (A)", "Detail - Patient (Counted)"));
        EXPECT_EQ(itemsOf("cboPercentField2").size(), 3);
        user::choose("cboPercentField1", "Detail - Patient (Counted)");
        // Undoes the choice made just before, so the tag below names A, the first entry, as the
        // numerator.
        user::click("cmdResetPercent");
        user::choose("cboPercentField2", "ReportFooter - Amount (T)");
        user::click("cmdOKPercent");
    });
    // The clock starts at 03:04:05 and the first tick brings it to 03:04:06, so firstStamp fits
    // only a field made by the first wait of a test.
    const Field& result = control("fldPercent" + firstStamp);
    const Field& denominator = control("fldSecondField" + firstStamp);
    EXPECT_EQ(result.Tag, "Detail - Amount (A);ReportFooter - Amount (T)");
    // Typeface and size come from the total, but the third value of its font, true, is not taken
    // over.
    EXPECT_EQ(result.Font, (forms::Font{"Tahoma", 12}));
    EXPECT_EQ(denominator.SummaryType, SummaryKind::GrandTotal);
    EXPECT_FALSE(denominator.Visible);

    // The tag still names T, so the second operand can no longer be found. The wizard then opens
    // with the first operand restored and OK disabled until a new one is chosen.
    total.Name = "Renamed";
    edit(result.Name, [] {
        EXPECT_EQ(textOf("cboPercentField1"), "Detail - Amount (A)");
        EXPECT_FALSE(user::read("cmdOKPercent").enabled);
        user::choose("cboPercentField2", "Detail - Patient (Counted)");
        user::click("cmdOKPercent");
    });
    EXPECT_EQ(result.Tag, "Detail - Amount (A);Detail - Patient (Counted)");
    // The hidden divisor is updated in place: the grand total setting is cleared and the distinct
    // count of the new operand copied.
    EXPECT_EQ(denominator.SummaryType, SummaryKind::None);
    EXPECT_EQ(denominator.SummaryFunc, SummaryFunction::DistinctCount);
}

TEST_F(Wizards, APercentageReadsASectionNameThatHoldsBlanks)
{
    // The operand text is taken apart again to find the field, and a blank within the section name
    // must not end that name. The DataField of the hidden first field shows that S was found.
    section("qpxFooter1").Name = "Patient Footer";
    addField("Patient Footer", "S", "Amount");
    addField("ReportFooter", "T", "Amount");
    add("Percentage Field", "Patient Footer", [] {
        user::choose("cboPercentField2", "ReportFooter - Amount (T)");
        user::click("cmdOKPercent");
    });
    EXPECT_EQ(control("fldPercent" + firstStamp).Tag, "Patient Footer - Amount (S);ReportFooter - Amount (T)");
    EXPECT_EQ(control("fldFirstField" + firstStamp).DataField, "Amount");
}

TEST_F(Wizards, DatasetEquation)
{
    add("Dataset Equation Field", "Detail", [] {
        // "Rate [%]" is missing because an equation writes its columns in brackets, and PatientID
        // because of the view's column description, as the edit below shows.
        EXPECT_THAT(itemsOf("cboCalculationField2"), ElementsAre("Amount", "Qty", "A/R Balance"));
        EXPECT_EQ(textOf("txtCurrentEquation"), "Amount + Amount");
        user::choose("cboCalculationField1", "A/R Balance");
        user::choose("cboOperator", "-     Minus");
        user::choose("cboCalculationField2", "Qty");
        user::click("cmdOKCalculation");
    });
    // The apostrophe in ds'Charges is doubled, so that it does not end the quoted name in the
    // query.
    EXPECT_THAT(exec->calls.back().arguments, ElementsAre("dsGetViewColumns 'ds''Charges'", "1", "1"));
    const Field& field = control("fldCalcField" + firstStamp);
    EXPECT_EQ(field.DataField, "= [A/R Balance] - [Qty]");

    // A description that cannot be read must not stop the wizard. It then offers PatientID too,
    // and the stored equation is still restored from the field.
    columnDescription = "not XML";
    edit(field.Name, [] {
        EXPECT_EQ(itemsOf("cboCalculationField1").front(), "PatientID");
        EXPECT_EQ(textOf("txtCurrentEquation"), "A/R Balance - Qty");
        user::choose("cboOperator", "/     Divide By");
        user::click("cmdOKCalculation");
    });
    EXPECT_EQ(field.DataField, "= [A/R Balance] / [Qty]");
    // The export reads a division from the Tag, so an edit must change it together with DataField.
    EXPECT_EQ(field.Tag, field.DataField);
}

// Each field is dragged up by 450 from the top of Detail, which takes it into the group header. A
// sum, difference or product stays there, while a division is put back.
TEST_F(Wizards, OnlyADivisionGoesBackIntoDetailWhenMovedOut)
{
    const struct {
        const char *operatorItem, *endsIn;
    } cases[] = {
        {"+    Plus", "qpxHeader1"},
        {"-     Minus", "qpxHeader1"},
        {"*    Multiply By", "qpxHeader1"},
        {"/     Divide By", "Detail"},
    };
    Twips left = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operatorItem);
        // Gives each field its own place, 1800, 3600, 5400 and 7200, so that the drag does not
        // take hold of an earlier one.
        left += 1800;
        add("Dataset Equation Field", "Detail",
            [&] {
                user::choose("cboOperator", c.operatorItem);
                user::click("cmdOKCalculation");
            },
            {left, 0});
        const std::string field = controlNames("Detail").back();
        // Taking hold of the field selects it, and the only message is the offer to edit it.
        stage.answers = {"No"};
        user::drag(field, 0, -450);
        EXPECT_EQ(findControl(report(), field)->section->Name, c.endsIn);
        EXPECT_THAT(stage.takeMessages(), ElementsAre("Would you like to edit the equation field?"));
    }
}

TEST_F(Wizards, TemplateEquation)
{
    // The tag already holds text, to show that marking an operand appends to it after a bar and
    // that releasing it restores "abc".
    addField("Detail", "A", "Amount").Tag = "abc";
    addField("Detail", "B", "Rate [%]");
    addField("ReportFooter", "Elsewhere", "Amount");
    // The equation is stored as control names in brackets, so names with brackets or parentheses
    // are not offered. The column "Rate [%]" does no harm, since only the control name B is
    // stored. Elsewhere is left out for lying in another section.
    for (const char* unreadable : {"Net (2)", "Net [2]", "Net]"})
        addField("Detail", unreadable, "Amount");
    add("Template Equation Field", "Detail", [] {
        EXPECT_THAT(itemsOf("cboCalculationField1"), ElementsAre("Detail - Amount (A)", "Detail - Rate [%] (B)"));
        user::choose("cboOperator", "*    Multiply By");
        user::choose("cboCalculationField2", "Detail - Rate [%] (B)");
        user::click("cmdOKCalculation");
    });
    const Field& field = control("fldTemplateEquationField" + firstStamp);
    EXPECT_EQ(field.Tag, "[A] * [B]");
    EXPECT_EQ(control("A").Tag, "abc|fldFirstField" + firstStamp);

    edit(field.Name, [] {
        EXPECT_EQ(textOf("txtCurrentEquation"), "Detail - Amount (A) * Detail - Rate [%] (B)");
        user::choose("cboCalculationField1", "Detail - Rate [%] (B)");
        user::click("cmdOKCalculation");
    });
    // With B on both sides, A loses its mark and B carries one for each operand, first and second.
    EXPECT_EQ(field.Tag, "[B] * [B]");
    EXPECT_EQ(control("A").Tag, "abc");
    EXPECT_EQ(control("B").Tag, "|fldFirstField" + firstStamp + "|fldSecondField" + firstStamp);
}

TEST_F(Wizards, ATemplateEquationMovedAndEditedReleasesTheOperandsItLeft)
{
    addField("Detail", "A", "Amount");
    addField("qpxFooter1", "S", "Amount");
    // A is the only field in Detail that can be an operand, so both sides start as A and it is
    // marked twice.
    add("Template Equation Field", "Detail", [] { user::click("cmdOKCalculation"); });
    const std::string equation = "fldTemplateEquationField" + firstStamp;
    // Now the equation and its operands lie in different sections. Releasing only operands in the
    // equation's own section would leave A marked after the edit.
    findControl(report(), equation)->moveTo(section("qpxFooter1"));
    user::drag("qpxFooter1.Bottom", 0, 600);
    edit(equation, [] {
        for (const char* list : {"cboCalculationField1", "cboCalculationField2"})
            user::choose(list, "qpxFooter1 - Amount (S)");
        user::click("cmdOKCalculation");
    });
    EXPECT_EQ(control("A").Tag, "");
    EXPECT_EQ(control("S").Tag, "|fldFirstField" + firstStamp + "|fldSecondField" + firstStamp);
}

// Totals offer "Rate [%]" and PatientID, which the dataset equation leaves out, because a total
// stores the plain column name without brackets. A subtotal is tied to the footer it lies in
// through SummaryGroup, while a grand total leaves that empty.
TEST_F(Wizards, Totals)
{
    const struct {
        const char *entry, *section, *list, *group;
        SummaryKind kind;
    } cases[] = {
        {"Subtotal Field", "qpxFooter1", "cboSubTotalField", "qpxFooter1", SummaryKind::Subtotal},
        {"Grand Total Field", "ReportFooter", "cboGrandTotalField", "", SummaryKind::GrandTotal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        add(c.entry, c.section, [&] {
            EXPECT_THAT(itemsOf(c.list), ElementsAre("PatientID", "Amount", "Qty", "A/R Balance", "Rate [%]"));
            user::choose(c.list, "Qty");
            user::click("OK");
        });
        const Field& field = control(controlNames(c.section).at(0));
        edit(field.Name, [&] {
            EXPECT_EQ(textOf(c.list), "Qty");
            user::choose(c.list, "Amount");
            user::click("OK");
        });
        EXPECT_EQ(field.DataField, "Amount");
        EXPECT_EQ(field.Text, c.entry);
        EXPECT_EQ(field.SummaryType, c.kind);
        EXPECT_EQ(field.SummaryGroup, c.group);
    }
}

TEST_F(Wizards, AStampThatIsInUseMovesOnToTheNextFreeSecond)
{
    // Moves the clock from 03:04:05 to 03:04:59. Both fields are then added within the same
    // second, so the second one takes the next free stamp, which must carry into the minute as
    // 030500 and not become 030460.
    clock.sleep(system::Milliseconds(54'000));
    for (int i = 0; i < 2; ++i)
        call("AddGrandTotalField", "ReportFooter", "Amount", 0, 0);
    EXPECT_THAT(controlNames("ReportFooter"),
                ElementsAre("fldGrandTotalField20240102030459", "fldGrandTotalField20240102030500"));
}

} // namespace
} // namespace qpx::reportdesigner
