/*
 * Drives the report designer as a user does, by clicks, drags, drops, keys and typed properties,
 * and compares the layout, the selection and the signals that come out. The fixture shows a
 * designer on a stage and records what it hears as short strings, which tests empty before the
 * step that they examine. User actions are signalled, while changes made by code are not.
 * Positions are twips within a section and snap to a grid of 90. The final test leaves the window
 * out and works a gesture directly on a layout editor.
 */
#include "platform/reportkit/designer/designer.h"

#include "platform/data/recordset.h"
#include "platform/reportkit/designer/gesture.h"
#include "platform/system/files.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"

namespace qpx::reportkit {
namespace {

namespace user = forms::user;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ElementPtr = std::shared_ptr<Element>;
using Texts = std::vector<std::string>;

// Takes a selection, a section's controls or the report's sections alike, and keeps their order,
// since many checks depend on it.
template <typename Elements>
Texts namesOf(const Elements& elements)
{
    Texts names;
    for (const auto& element : elements)
        names.push_back(element->Name);
    return names;
}

/// A designer on the screen that shows a page header, a detail section with a data control, and a page footer.
class Surface : public ::testing::Test {
protected:
    // The layout is built before the signals are connected. The footer is left without height on
    // purpose, for the drop that has to make room for itself.
    Surface()
    {
        report().PrintWidth = 9000;
        section("PageHeader").Height = 900;
        section("Detail").Height = 1800;
        section("PageFooter").Height = 0;
        const auto source = section("Detail").Controls.Add<DataControl>();
        source->Name = "dcRptData";
        source->setRecordset(data::Recordset::create({{"Patient: Name"}, {"Amount"}}));
        stage.show(designer);

        // The number is the value of the Change. In these tests 0 comes with a move, 1 with a new
        // size, 2 with a deleted control, 3 with a section's height, 4 with a deleted section, 5
        // with a format, 6 with the report's width, 7 with an added control and 8 with an added
        // section.
        designer->LayoutChange.connect([this](const ElementPtr& element, Change change) {
            heard.push_back(std::to_string(static_cast<int>(change)) + " " + element->Name);
        });
        // The bool is left untouched, so recording a deletion does not forbid it.
        designer->BeforeDelete.connect([this](const ElementPtr& element, Deletion kind, bool&) {
            heard.push_back("delete? " + std::to_string(static_cast<int>(kind)) + " " + element->Name);
        });
        designer->SelectionChange.connect([this] { heard.push_back("selection"); });
    }

    Report& report() { return *designer->report(); }
    Section& section(const char* name) { return *report().Sections.Item(name); }
    Control& control(const char* name) { return required(report().Sections.findControl(name)); }
    Texts selected() const { return namesOf(designer->selection()); }
    // Hands over the record and leaves an empty one, so that the next check sees just what came
    // after this call.
    Texts takeHeard() { return std::exchange(heard, {}); }

    // Adds through the report and not through the screen, which signals nothing. Names are
    // numbered by kind across the whole report, so the second Field is Field2 even in another
    // section.
    template <typename Kind>
    std::shared_ptr<Kind> add(const Rect& bounds, const char* sectionName = "Detail")
    {
        const auto added = section(sectionName).Controls.Add<Kind>();
        added->setBounds(bounds);
        return added;
    }

    static void shiftClick(const std::string& name) { user::click(name, {}, forms::leftButton, forms::shiftMask); }

    // Enter commits the typed text. A test that wants to leave an edit pending has to type without
    // this helper.
    static void enter(const std::string& property, const std::string& text)
    {
        user::type("Properties." + property, text);
        user::press("Enter");
    }

    test::Stage stage;
    std::shared_ptr<Designer> designer = std::make_shared<Designer>();
    Texts heard;
};

TEST_F(Surface, DropsFieldsAndToolsOntoTheGrid)
{
    EXPECT_EQ(user::read("FieldList").items, (Texts{"Patient: Name", "Amount"}));

    // Both coordinates go to the nearest grid line: 1450 is 16.1 steps and becomes 1440, and 350
    // is 3.9 steps and becomes 360.
    user::drop("Patient: Name", "Detail", {1450, 350});
    EXPECT_THAT(takeHeard(), ElementsAre("7 Field1", "selection"));
    EXPECT_THAT(selected(), ElementsAre("Field1"));
    EXPECT_EQ(control("Field1").bounds(), (Rect{1440, 360, 1440, 270}));
    EXPECT_EQ(control("Field1").DataField, "Patient: Name");
    EXPECT_EQ(user::read("Field1").text, "Patient: Name");

    // A field from the toolbox has no column behind it, unlike one that is dropped from the field
    // list.
    for (const char* tool : {"Label", "Field", "Line", "Shape"})
        user::drop(tool, "PageHeader", {0, 0});
    EXPECT_THAT(namesOf(section("PageHeader").Controls), ElementsAre("Label1", "Field2", "Line1", "Shape1"));
    EXPECT_EQ(control("Field2").DataField, "");

    designer->setSnapToGrid(false);
    user::drop("Image", "Detail", {3015, 45});
    EXPECT_EQ(control("Image1").bounds(), (Rect{3015, 45, 1440, 1440}));

    takeHeard();
    // The report is 9000 wide, so 9600 lies beside its sections.
    user::drop("Amount", "Detail", {9600, 0});
    user::click("Amount");
    EXPECT_THAT(heard, IsEmpty()) << "neither a drop beside the sections nor a click adds anything";
}

TEST_F(Surface, ASectionWithoutHeightTakesADropAndGrows)
{
    // There is no room 200 twips down in a section of height 0, so the field goes to the top and
    // the section grows to its height of 270. The section's change is signalled before the
    // control's.
    user::drop("Amount", "PageFooter", {900, 200});
    EXPECT_THAT(heard, ElementsAre("3 PageFooter", "7 Field1", "selection"));
    EXPECT_EQ(control("Field1").bounds(), (Rect{900, 0, 1440, 270}));
    EXPECT_EQ(section("PageFooter").Height, 270);
}

TEST_F(Surface, MovesControlsWithinAndBetweenSections)
{
    // The top of 100 is off the grid on purpose. A sideways pull of 910 takes the left side from
    // 900 to 1810, which settles on 1800, and must leave the top as it is.
    const auto field = add<Field>({900, 100, 1440, 270});
    user::drag("Field1", 910, 0);
    EXPECT_THAT(takeHeard(), ElementsAre("0 Field1", "selection"));
    EXPECT_EQ(field->bounds(), (Rect{1800, 100, 1440, 270})) << "the side that was not pulled stays off the grid";

    // 45 is exactly half a step. If either direction rounded up to a whole one, pulling back and
    // forth would make the control drift.
    user::drag("Field1", 45, 45);
    user::drag("Field1", -45, -45);
    EXPECT_EQ(field->bounds(), (Rect{1800, 100, 1440, 270})) << "half a step moves nothing, whichever way";

    // The pull would end at -600 and -200. Both stop at 0, and the control stays in its section.
    user::drag("Field1", -2400, -300);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 1440, 270}));

    // This pull reaches the page header. The element itself changes its section, so the pointer
    // that was taken earlier shows the new Top.
    user::drag("Field1", 0, -915);
    EXPECT_EQ(field->Top, 360);
    EXPECT_THAT(namesOf(section("PageHeader").Controls), ElementsAre("Field1"));

    // An arrow moves by one grid step, Ctrl makes it 15 twips, and Shift resizes: Left goes from 0
    // to 90, Top from 360 to 375, and Width from 1440 to 1350.
    user::press("Right");
    user::press("Ctrl+Down");
    user::press("Shift+Left");
    EXPECT_EQ(field->bounds(), (Rect{90, 375, 1350, 270}));

    takeHeard();
    // A data control can be selected but not dragged out of its section, so the selection is all
    // that is heard.
    user::drag("dcRptData", 0, -900);
    EXPECT_THAT(heard, ElementsAre("selection"));
    EXPECT_TRUE(section("Detail").Controls.find("dcRptData"));
}

TEST_F(Surface, ResizesByEachHandle)
{
    // The right edge starts at 3600 and the bottom at 1080. A side handle ignores the pull across
    // it, and the opposite edges stay put. "TopLeft" stops at 0, 0, which gives 3600 by 1080, and
    // "BottomRight" would turn the box inside out and stops at one grid step, 90 by 90.
    const Rect start{1800, 540, 1800, 540};
    const struct {
        const char* handle;
        Point pull;
        Rect result;
    } cases[] = {
        {"Right", {360, 180}, {1800, 540, 2160, 540}},    {"Left", {360, 180}, {2160, 540, 1440, 540}},
        {"Top", {360, -180}, {1800, 360, 1800, 720}},     {"Bottom", {360, 180}, {1800, 540, 1800, 720}},
        {"TopLeft", {-2100, -900}, {0, 0, 3600, 1080}},   {"BottomRight", {-2700, -900}, {1800, 540, 90, 90}},
        {"TopRight", {180, 180}, {1800, 720, 1980, 360}}, {"BottomLeft", {180, 180}, {1980, 540, 1620, 720}},
    };
    const auto label = add<Label>(start);
    EXPECT_FALSE(user::read("Label1.Right").visible);
    // The handles are on show only while the control is selected, so this click has to come before
    // the drags.
    user::click("Label1");
    takeHeard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        // Each case starts from the same box. Setting it from code is not signalled, so one resize
        // is all that each case hears.
        label->setBounds(start);
        user::drag(std::string("Label1.") + c.handle, c.pull.x, c.pull.y);
        EXPECT_EQ(label->bounds(), c.result);
        EXPECT_THAT(takeHeard(), ElementsAre("1 Label1"));
    }
}

TEST_F(Surface, ResizesSectionsAndTheReport)
{
    report().Name = "Report";
    user::drag("Detail.Bottom", 0, -540);
    user::drag("PageFooter.Bottom", 0, 360);
    // The sections share one width, so pulling the right edge of any of them changes the report:
    // 9000 + 720 = 9720.
    user::drag("Detail.Right", 720, 0);
    EXPECT_THAT(heard, ElementsAre("3 Detail", "3 PageFooter", "6 Report"));
    EXPECT_EQ(section("Detail").Height, 1260);
    EXPECT_EQ(section("PageFooter").Height, 360);
    EXPECT_EQ(report().PrintWidth, 9720);
}

TEST_F(Surface, SelectsSeveralControlsAndEditsThemTogether)
{
    const auto label = add<Label>({900, 360, 1440, 270}, "PageHeader");
    const auto field = add<Field>({900, 90, 1440, 270});
    add<Field>({4500, 90, 1440, 270});
    user::click("Label1");
    // A click with Shift toggles, so the second one on Field2 takes it out again. The selection
    // keeps the order of the clicks, and later signals follow that order.
    shiftClick("Field2");
    shiftClick("Field1");
    shiftClick("Field2");
    EXPECT_THAT(selected(), ElementsAre("Label1", "Field1"));

    takeHeard();
    // Pulling one selected control moves the whole selection by the same distance, even in another
    // section. The selection itself does not change, so it is not signalled.
    user::drag("Field1", 1800, 90);
    EXPECT_THAT(takeHeard(), ElementsAre("0 Label1", "0 Field1"));
    EXPECT_EQ(label->bounds(), (Rect{2700, 450, 1440, 270}));
    EXPECT_EQ(field->bounds(), (Rect{2700, 180, 1440, 270}));

    // A property shows its value when the selected controls agree on it. The tops are 450 and 180,
    // so Top is blank, and a typed value would go to both.
    EXPECT_EQ(user::read("Properties.Left").text, "2700");
    EXPECT_EQ(user::read("Properties.Top").text, "");
    enter("Width", "1500");
    user::click("Bold");
    EXPECT_THAT(takeHeard(), ElementsAre("1 Label1", "1 Field1", "5 Label1", "5 Field1"));
    EXPECT_TRUE(label->Width == 1500 && field->Width == 1500 && label->Font.bold && field->Font.bold);

    user::drag("PageHeader", 600, 1800);
    EXPECT_THAT(selected(), ElementsAre("Field2")) << "a lasso from the title bar";
}

TEST_F(Surface, FindsWhatLiesOnABackgroundOrInsideAnEmptyShape)
{
    // The image covers the whole section, and the shape encloses the field and part of the line
    // although it was added after them. The clicks must still reach what lies inside the empty
    // shape, and the data control and the section as well.
    add<Image>({0, 0, 9000, 1800});
    add<Field>({900, 450, 1440, 270});
    add<Line>({3600, 360, 1800, 900});
    add<Shape>({450, 180, 6000, 1440});
    add<Field>({0, 0, 0, 0});
    for (const char* name : {"Field1", "Line1", "Shape1", "Image1", "dcRptData", "Detail"}) {
        user::click(name);
        EXPECT_THAT(selected(), ElementsAre(name));
    }
    // A field without size has no point to click on, so the element list is the way to select it.
    EXPECT_ERROR(ErrorCode::InvalidCall, user::click("Field2"));
    user::choose("ElementList", "Field2");
    EXPECT_THAT(selected(), ElementsAre("Field2"));

    const designer::SurfaceMap map(report());
    // The map works in surface coordinates, so the rectangle is moved down by the top of the
    // section's body. It merely touches Field1 and lies wholly inside the image and the shape:
    // touching is enough, and lying around the lasso is not.
    const Rect lasso = Rect{800, 400, 600, 200}.movedBy(0, map.bandOf(section("Detail"))->body.top);
    EXPECT_THAT(namesOf(map.controlsIn(lasso)), ElementsAre("Field1"));
}

TEST_F(Surface, AddsHeaderAndFooterPairsInTheirPlaces)
{
    EXPECT_FALSE(user::read("Page Header/Footer").enabled);
    user::click("Group Header/Footer");
    // The pair is added in one step, and the header alone is announced.
    EXPECT_THAT(takeHeard(), ElementsAre("8 GroupHeader1", "selection"));
    user::click("Report Header/Footer");
    user::click("Group Header/Footer");
    // A new group goes inside the groups that are there, next to the detail, so the footers come
    // in the reverse order of the headers.
    EXPECT_THAT(namesOf(report().Sections),
                ElementsAre("ReportHeader", "PageHeader", "GroupHeader1", "GroupHeader2", "Detail", "GroupFooter2",
                            "GroupFooter1", "PageFooter", "ReportFooter"));

    user::click("GroupFooter1");
    takeHeard();
    // Deleting one half takes its partner along. Both questions are asked before anything is
    // removed, so a handler can still object while the layout is whole.
    user::press("Delete");
    EXPECT_THAT(heard, ElementsAre("delete? 4 GroupFooter1", "delete? 4 GroupHeader1", "4 GroupFooter1",
                                   "4 GroupHeader1", "selection"));
    EXPECT_TRUE(report().Sections.find("GroupHeader2") && report().Sections.find("GroupFooter2"));
}

TEST_F(Surface, DeletesOnlyWhatTheOwnerAndTheUserLetGo)
{
    // This handler runs beside the fixture's recorder. It assigns its answer in both cases, so it
    // also clears the flag for controls other than Field1.
    designer->BeforeDelete.connect(
        [](const ElementPtr& element, Deletion, bool& keep) { keep = element->Name == "Field1"; });
    add<Field>({0, 0, 1440, 270});
    add<Field>({1800, 0, 1440, 270});
    add<Label>({0, 0, 1440, 270}, "PageHeader");
    user::click("Field1");
    shiftClick("Field2");
    takeHeard();
    user::click("Delete");
    EXPECT_THAT(takeHeard(), ElementsAre("delete? 2 Field1", "delete? 2 Field2", "2 Field2", "selection"));
    EXPECT_THAT(selected(), ElementsAre("Field1"));

    user::click("Detail");
    // The detail section cannot be deleted, and the owner is not even asked. The one signal comes
    // from the click that selected it.
    user::press("Delete");
    EXPECT_THAT(takeHeard(), ElementsAre("selection"));

    // The first answer keeps the three sections. The second removes the footer together with the
    // header, although the header still holds Label1.
    stage.answers = {"No", "Yes"};
    user::click("PageFooter");
    user::press("Delete");
    EXPECT_EQ(report().Sections.Count(), 3);
    user::press("Delete");
    EXPECT_THAT(namesOf(report().Sections), ElementsAre("Detail"));
}

TEST_F(Surface, EditsPropertiesAndRefusesBadOnes)
{
    user::drop("Amount", "Detail", {0, 0});
    const auto field = section("Detail").Controls.Item<Field>("Field1");
    user::choose("Properties.DataField", "Patient: Name");
    user::choose("Properties.SummaryFunc", "Count");
    user::choose("Properties.Visible", "False");
    enter("ForeColor", "#102030");
    enter("Font.Size", "8.25");
    EXPECT_EQ(field->Text, "Patient: Name");
    EXPECT_EQ(field->SummaryFunc, SummaryFunction::Count);
    EXPECT_FALSE(field->Visible);
    EXPECT_EQ(field->ForeColor, forms::rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(field->Font.size, 8.25);

    takeHeard();
    // "DETAIL" clashes with the section's name, as names are compared without case and controls
    // share them with sections. A Top of 31700 is refused, while 1710 further down is accepted and
    // makes the section grow. The first entry spells out std::pair so that the braces after it
    // take its type.
    for (const auto& [property, text] : {std::pair("Name", "DETAIL"),
                                         {"Name", " "},
                                         {"Left", "wide"},
                                         {"Width", "-90"},
                                         {"Top", "31700"},
                                         {"Font.Size", "0"},
                                         {"ForeColor", "#12"}}) {
        SCOPED_TRACE(text);
        const std::string before = user::read(std::string("Properties.") + property).text;
        enter(property, text);
        EXPECT_TRUE(user::read("Properties.Complaint").visible);
        EXPECT_EQ(user::read(std::string("Properties.") + property).text, before);
    }
    EXPECT_THAT(heard, IsEmpty());

    // 1710 + 270 = 1980 is past the section's end at 1800, so the section grows first and is
    // signalled first.
    enter("Top", "1710");
    EXPECT_THAT(takeHeard(), ElementsAre("3 Detail", "0 Field1"));
    EXPECT_EQ(section("Detail").Height, 1980) << "a control that is typed beyond the section's end stays in sight";

    // There is no Enter here. Choosing another element commits the pending text, and it has to
    // reach the field that was being edited, not the newly selected section. Save commits in the
    // same way.
    user::type("Properties.Tag", "left behind");
    user::click("Detail");
    EXPECT_EQ(field->Tag, "left behind");
    user::type("Properties.Script", "sub OnFormat\nend sub");
    user::click("Save");
    EXPECT_EQ(section("Detail").Script, "sub OnFormat\r\nend sub");
}

TEST_F(Surface, TypesInALettersBodyAndALabel)
{
    const auto body = add<RichEdit>({0, 0, 9000, 1800});
    user::type("RichEdit1", "Dear Zoë,\n\n\tSee you ");
    // With nothing selected, Bold applies to what is typed next, so "a" becomes a run of its own
    // after the plain text.
    user::click("Bold");
    user::press("a");
    // These two keys select the first paragraph, so the alignment and the size go to it and not to
    // the third one.
    user::press("Ctrl+Home");
    user::press("Shift+End");
    user::click("Center");
    user::choose("Format.Size", "14");
    EXPECT_EQ(body->Text(), "Dear Zoë,\r\n\r\n\tSee you a") << "the report has it while the editor is still open";

    const auto& paragraphs = body->Content.paragraphs;
    ASSERT_EQ(paragraphs.size(), 3U);
    EXPECT_EQ(paragraphs[0].alignment, TextAlignment::Center);
    EXPECT_EQ(paragraphs[0].runs[0].style.font, (forms::Font{"Arial", 14}));
    EXPECT_EQ(paragraphs[2].alignment, TextAlignment::Left);
    EXPECT_THAT(paragraphs[2].runs, ElementsAre(TextRun{"\tSee you ", {}}, TextRun{"a", {{"Arial", 10, true}}}));

    // Code changes the text while the editor is open, and the editor has to take that over. The
    // next key then lands at the end of the text and does not replace the paragraph that was
    // selected before.
    report().Sections.findControl("RichEdit1")->as<RichEdit>()->InsertField("Amount", 0);
    user::press("!");
    EXPECT_EQ(body->Text(), "[!Amount]Dear Zoë,\r\n\r\n\tSee you a!");

    const auto label = add<Label>({0, 0, 2880, 270}, "PageHeader");
    label->Caption = "Old";
    // In a label the typed text replaces the old caption and Enter closes the editor, whereas in a
    // letter's body a line end is part of the text.
    user::type("Label1", "New");
    user::press("Enter");
    EXPECT_EQ(label->Caption, "New");
    EXPECT_FALSE(user::read("TextEditor").visible);
}

TEST_F(Surface, EditingABodyKeepsTheFormatsThatItDoesNotTouch)
{
    const auto body = add<RichEdit>({0, 0, 9000, 1800});
    const CharacterStyle odd{{"Tahoma", 8.25, false, true}, Color::Red};
    // The formats are ones that an editor could easily lose: a line break inside a paragraph, a
    // style on an empty run, and paragraph settings away from their defaults. A single typed
    // character may change nothing but the last run.
    body->Content.paragraphs = {
        {{{"one\ntwo", odd}}, TextAlignment::Justified, 101, 7, -50, 33, 44, {1001}}, {{{"", odd}}}, {{{"end", {}}}}};
    RichText expected = body->Content;
    expected.paragraphs.back().runs.back().text += ".";

    user::doubleClick("RichEdit1");
    user::press(".");
    EXPECT_EQ(body->Content, expected);

    user::choose("Properties.Font.Bold", "True");
    // Each paragraph has exactly one run, so front() covers the whole text, including the empty
    // run, which must turn bold too.
    for (auto& paragraph : expected.paragraphs)
        paragraph.runs.front().style.font.bold = true;
    EXPECT_EQ(body->Content, expected);
}

TEST_F(Surface, ChoosesAndRemovesAPicture)
{
    const auto image = add<Image>({0, 0, 1440, 1440});
    user::screenshot(system::driveFolder() / "logo.png");
    // The name ends like a picture's but the content is not one, so the choice must fail with one
    // message and leave the earlier picture in place.
    system::replaceFile(system::driveFolder() / "notes.png", "no picture");

    stage.answers = {"c:\\logo.png"};
    user::doubleClick("Image1");
    const auto picture = image->Picture;
    ASSERT_TRUE(picture);

    stage.answers = {"c:\\notes.png"};
    user::click("Choose Picture");
    EXPECT_EQ(stage.takeMessages().size(), 1U);
    EXPECT_EQ(image->Picture, picture);

    user::click("Remove Picture");
    EXPECT_FALSE(image->Picture);
}

TEST_F(Surface, CommandsAreNotifiedAndToolbarsFollowTheirSettings)
{
    std::vector<Command> commands;
    designer->FileAction.connect([&](Command command) { commands.push_back(command); });
    designer->put("ShownToolbars", 223);
    user::click("Save");
    user::click("Open");
    // The command toolbar stays on show but is disabled, so the third click adds no command to the
    // list.
    designer->setEnabledToolbars(toolbar::all - toolbar::commands);
    user::click("Save");
    EXPECT_THAT(commands, ElementsAre(Command::Save, Command::Open));

    designer->setShownToolbars(toolbar::toolbox);
    EXPECT_TRUE(user::read("Toolbox").visible);
    EXPECT_FALSE(user::read("FieldList").visible);
}

TEST_F(Surface, ChangesMadeByCodeShowButAreNotNotified)
{
    const auto field = add<Field>({0, 0, 1440, 270});
    user::click("Field1");
    takeHeard();
    control("Field1").Left = 720;
    EXPECT_EQ(user::read("Properties.Left").text, "720");

    const auto copy = std::make_shared<Report>();
    // Loading a layout clears the selection, yet not even that is signalled, because it was code
    // that did it.
    designer->writeTo(*copy);
    copy->Sections.findControl("Field1")->Name = "Renamed";
    designer->loadFrom(*copy);
    EXPECT_THAT(selected(), IsEmpty());
    EXPECT_TRUE(user::read("Renamed").visible);
    EXPECT_EQ(user::read("FieldList").items, Texts()) << "a layout has no recordset";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Surface, AHandlerMayReplaceTheLayoutOrFail)
{
    add<Field>({0, 0, 1440, 270});
    add<Field>({1800, 0, 1440, 270});
    user::click("Field1");
    shiftClick("Field2");
    takeHeard();
    // The fixture's recorder was connected earlier and still hears the first call. Both fields
    // have been moved before that call, so the copy holds the new position of Field2. The signal
    // for Field2 is dropped because its element belongs to the replaced layout, and the exception
    // ends up as a message on the screen.
    designer->LayoutChange.connect([&](const ElementPtr&, Change) {
        const auto copy = std::make_shared<Report>();
        designer->writeTo(*copy);
        designer->loadFrom(*copy);
        throw Error(ErrorCode::InvalidCall, "The rule failed");
    });
    user::drag("Field1", 0, 360);
    EXPECT_THAT(heard, ElementsAre("0 Field1")) << "the second field is no longer the report's";
    EXPECT_EQ(control("Field2").Top, 360);
    EXPECT_THAT(stage.takeMessages(), ElementsAre("The rule failed"));
}

TEST_F(Surface, AHandlerMayRemoveItsControlAndShowMessages)
{
    // The control is gone by the time its signal returns, so the drop must not go on to select it.
    // That is why no "selection" follows.
    designer->LayoutChange.connect([&](const ElementPtr& element, Change change) {
        if (change != Change::ControlAdded)
            return;
        forms::showMessage("Not here", "Rule");
        section("Detail").Controls.Remove(element->Name);
    });
    // A question opened in the middle of a drag would swallow the release of the button. It has to
    // wait, and the move must still arrive at 900.
    designer->SelectionChange.connect([&] { forms::askYesNo("Edit it?", "Rule"); });
    user::drop("Amount", "Detail", {0, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("7 Field1"));

    const auto field = add<Field>({0, 0, 1440, 270});
    user::drag("Field1", 900, 0);
    EXPECT_EQ(field->Left, 900) << "the question waits until the button is up";
    user::press("Delete");
    EXPECT_FALSE(report().Sections.findControl("Field1")) << "the keys come back to the surface";
    // Once for the drop, and once for each selection: of the field that was dragged, and of none after the delete.
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Not here", "Edit it?", "Edit it?"));
}

TEST_F(Surface, AHandlerMayReleaseTheDesigner)
{
    // A weak pointer can watch the designer without keeping it alive. Once the handler has reset
    // the fixture's pointer, helpers such as section() and control() must not be called, since
    // they go through it.
    const std::weak_ptr<Designer> watched = designer;
    designer->LayoutChange.connect([&](const ElementPtr&, Change) {
        stage.window().remove(*designer);
        designer.reset();
    });
    user::drop("Amount", "Detail", {0, 0});
    // Lets what is still pending finish before the check, so that a reference held for the time of
    // the drop does not count.
    user::wait({});
    EXPECT_TRUE(watched.expired());
}

TEST(Gesture, EditsNothingThatATimerRemovedMeanwhile)
{
    designer::LayoutEditor editor;
    const auto detail = editor.report()->Sections.Item("Detail");
    detail->Height = 1440;
    const auto field = detail->Controls.Add<Field>();
    // The point at which the field can be held, in surface coordinates, as the gesture expects it.
    const Point grip = *designer::SurfaceMap(*editor.report()).gripOf(*field, {});

    designer::Gesture gesture(editor, grip, designer::Selecting::Afresh);
    gesture.moveTo({grip.x + 900, grip.y});
    ASSERT_EQ(gesture.proposal().placements.size(), 1U);
    // The controls vanish between two moves, with a proposal already made for one of them.
    // Finishing must neither apply the proposal nor put the field back. The local pointer keeps
    // the removed field alive, so its Left can still be read.
    detail->Controls.RemoveAll();
    gesture.moveTo({grip.x + 990, grip.y});
    gesture.finish();
    EXPECT_EQ(field->Left, 0);
    EXPECT_EQ(detail->Controls.Count(), 0);
}

} // namespace
} // namespace qpx::reportkit
