#include "flexgrid/user_control2.h"
#include "platform/automation/type_info.h"
#include "platform/forms/text_box.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/page.h"

#include <map>
#include <set>

namespace qpx::flexgrid {
namespace {

namespace user = forms::user;
using testing::ElementsAre;

class GridControl : public testing::Test {
protected:
    test::Stage stage;
    std::shared_ptr<UserControl2> control = stage.embed<UserControl2>();
    grid::FlexGrid& inner = control->grid();
};

TEST_F(GridControl, KeepsItsPublishedLayout)
{
    const TypeInfo& type = control->type();
    ASSERT_EQ(type.members().size(), 155);
    EXPECT_EQ(type.findMember("Enabled", Access::Read)->dispId, 0x68030050);
    EXPECT_EQ(type.findMember("WordWrap", Access::Write)->dispId, 0x68030000);
    EXPECT_EQ(type.findEvent("Validate")->dispId, 25);
    EXPECT_ERROR(ErrorCode::WrongArguments, control->call("Sort"));
    EXPECT_ERROR(ErrorCode::WrongArguments, control->put("CellTop", 1));

    for (const EventInfo& event : type.events()) {
        const EventInfo* original = inner.type().findEvent(event.name);
        ASSERT_TRUE(original) << event.name;
        EXPECT_EQ(event.parameters.size(), original->parameters.size()) << event.name;
    }
}

TEST_F(GridControl, EveryPropertyReachesTheGridAndHasItsType)
{
    std::map<std::string, int> types;
    for (const MemberInfo& member : control->type().members()) {
        if (member.kind != MemberKind::Get)
            continue;
        SCOPED_TRACE(member.name);
        std::vector<Argument> arguments(member.parameters.size(), "1");
        const Variant value = control->invoke(member.name, Access::Read, arguments);
        ++types[value.typeName()];
        arguments.emplace_back(value);
        if (control->type().findMember(member.name, Access::Write))
            control->invoke(member.name, Access::Write, arguments);
    }
    const std::map<std::string, int> expected{{"Long", 47},   {"Boolean", 16}, {"String", 7},
                                              {"Integer", 4}, {"Single", 5},   {"StdFont", 1}};
    EXPECT_EQ(types, expected);
}

TEST_F(GridControl, ConvertsBeforeItTouchesTheGrid)
{
    control->put("Rows", 2.5);
    EXPECT_EQ(inner.Rows(), 2);
    control->put("Rows", 3.5);
    EXPECT_ERROR(ErrorCode::TypeMismatch, control->put("Rows", "many"));
    EXPECT_ERROR(ErrorCode::Overflow, control->put("GridLineWidth", 40000));
    EXPECT_EQ(inner.Rows(), 4);

    control->put("ColWidth", "1", "1200.4");
    EXPECT_EQ(inner.ColWidth(1), 1200);
    control->call("AddItem", 7, "2");
    control->call("AddItem", "last");
    control->call("RemoveItem", "3");
    EXPECT_EQ(control->call("TextMatrix", 2, 0), Variant("7"));
    EXPECT_EQ(control->call("TextArray", 8), Variant("last"));
    EXPECT_ERROR(381, control->call("TextMatrix", 0, 2));
}

TEST_F(GridControl, AssigningAFontSetsOnlyTheFaceName)
{
    control->child("Font")->put("Bold", true);
    control->put("Font", "Arial");
    EXPECT_EQ(inner.font(), (forms::Font{.name = "Arial", .bold = true}));
    control->put("Font", std::make_shared<forms::FontObject>(forms::Font{.name = "Tahoma", .size = 20}));
    EXPECT_EQ(inner.font(), (forms::Font{.name = "Tahoma", .bold = true}));
}

TEST_F(GridControl, SizesTheGridButLeavesItsPlace)
{
    control->put("Left", 300);
    control->setBounds({900, 900, 3000, 15});
    EXPECT_EQ(inner.bounds(), (forms::Rect{300, 0, 3000, 15}));
    EXPECT_EQ(control->call("Top"), Variant(0.0F));
}

TEST_F(GridControl, LoadsEachSavedSettingInTurnAndSkipsThoseThatFail)
{
    PropertyBag bag;
    bag.write("Cols", "many");
    bag.write("FixedRows", 3);
    bag.write("Rows", "10");
    bag.write("Redraw", false);
    bag.write("DragMode", 1);
    bag.write("WordWrap", "-1");
    bag.write("Text", "not a saved setting");
    const grid::FlexGrid& loaded = stage.embed<UserControl2>(&bag)->grid();
    EXPECT_EQ(loaded.Cols(), 2);
    EXPECT_EQ(loaded.FixedRows(), 1) << "there were only two rows at its turn";
    EXPECT_EQ(loaded.Rows(), 10);
    EXPECT_EQ(loaded.DragMode(), grid::Dragging::Automatic);
    EXPECT_TRUE(loaded.Redraw() && loaded.style().WordWrap);
    EXPECT_EQ(loaded.Text(), "");
}

TEST_F(GridControl, ReportsCoordinatesInWholePixels)
{
    Variant x;
    control->attachEvent("MouseMove", [&](Arguments arguments) { x = arguments[2].value(); });
    const std::pair<float, float> cases[] = {{1440, 96}, {-15, -1}, {7.5, 1}, {22.5, 1}, {7, 0}, {14, 1}};
    for (std::int16_t none = 0; const auto& [twips, pixels] : cases) {
        inner.MouseMove(none, none, twips, 0);
        EXPECT_EQ(x, Variant(pixels)) << twips;
    }
}

TEST_F(GridControl, RealInputRaisesAllOfItsEvents)
{
    auto& other = stage.window().add<forms::TextBox>("other", {0, 3700, 1000, 300});
    std::set<std::string> silent;
    for (const EventInfo& event : control->type().events()) {
        silent.insert(event.name);
        control->attachEvent(event.name, [&](Arguments) { silent.erase(event.name); });
    }
    control->put("Rows", 100);
    control->put("Cols", 5);
    control->attachEvent("DblClick", [&](Arguments) { control->put("Sort", 9); });
    user::doubleClick("MSFlexGrid1", forms::Cell{2, 2});
    user::press("a");
    user::press("Ctrl+End");
    user::click("other");
    EXPECT_TRUE(other.hasFocus());

    inner.setDragMode(grid::Dragging::Automatic);
    user::drag("MSFlexGrid1", 300, 300);
    inner.setDragMode(grid::Dragging::Manual);

    control->put("OLEDropMode", 1);
    control->attachEvent("MouseMove", [&](Arguments) { control->child("GetFlexGridGrid")->call("OLEDrag"); });
    control->attachEvent("OLEStartDrag", [](Arguments arguments) {
        toObject(arguments[0].value())->call("SetData", Argument(), 1);
        arguments[1].assign(1);
    });
    control->attachEvent("OLEDragDrop",
                         [](Arguments arguments) { toObject(arguments[0].value())->call("GetData", 1); });
    user::drag("MSFlexGrid1", 300, 300);

    EXPECT_THAT(silent, testing::IsEmpty());
    EXPECT_THAT(stage.takeMessages(), testing::IsEmpty());
}

TEST_F(GridControl, HandlersCanSwallowKeysAndKeepTheFocusButNotSpoilTheDraggedControl)
{
    stage.window().add<forms::TextBox>("other", {0, 3700, 1000, 300});
    control->put("Rows", 3);
    control->attachEvent("KeyDown", [](Arguments arguments) { arguments[0].assign(0); });
    control->attachEvent("Validate", [](Arguments arguments) { arguments[0].assign(true); });
    user::click("MSFlexGrid1", forms::Cell{1, 1});
    user::press("Down");
    EXPECT_EQ(inner.Row(), 1);
    user::click("other");
    EXPECT_TRUE(inner.hasFocus());
    control->put("CausesValidation", false);
    user::click("other");
    EXPECT_FALSE(inner.hasFocus());

    inner.setDragMode(grid::Dragging::Automatic);
    control->attachEvent("DragDrop", [&](Arguments arguments) {
        EXPECT_EQ(arguments[0].value(), control->call("GetFlexGridGrid"));
        arguments[0].assign(std::make_shared<Collection>());
    });
    user::drag("MSFlexGrid1", 300, 300);
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Type mismatch"));
}

TEST_F(GridControl, TheGridMayOutliveItButItsListenersDoNot)
{
    const ObjectPtr held = control->child("GetFlexGridGrid");
    control->attachEvent("RowColChange", [](Arguments) { ADD_FAILURE(); });
    stage.window().remove(*control);
    control.reset();
    held->put("Row", 0);
    EXPECT_EQ(held->call("Row"), Variant(0));
}

TEST(GridPage, LoadsSortsAndHearsAClick)
{
    EXPECT_TRUE(test::pagePasses("flexgrid/load_sort_click.js"));
}

} // namespace
} // namespace qpx::flexgrid
