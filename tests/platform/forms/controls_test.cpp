/*
 * Works controls and forms both as a user, through the `user` calls that type, press and click,
 * and as code, through their own methods, and checks which events result. `Controls` puts an
 * `Entry` on a stage, and its handlers append to one list, so order and number of events are
 * checked together; `takeEvents` empties that list between steps. `Modal` adds a form with two
 * buttons that hide it. As showModal returns only when the form is hidden, closed or has failed,
 * the user's part is set in `stage.onForm` beforehand.
 */
#include "platform/automation/describe.h"
#include "platform/forms/buttons.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/qt/peer.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/manual_clock.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <qtestmouse.h>

namespace qpx::forms {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The members are added in the order of their declaration, and that is also the order of the Tab
// key. Moving a line here changes what the Tab test must expect.
class Entry : public UserControl {
public:
    Entry() : UserControl({6000, 3000}) {}

    const TypeInfo& type() const override
    {
        // Built at the first call and shared by all instances from then on.
        static const auto info = describe<Entry>("Clinic.Entry");
        return info;
    }

    TextBox& txtFirst = add<TextBox>("txtFirst", {0, 0, 2000, 360});
    TextBox& txtSecond = add<TextBox>("txtSecond", {2100, 0, 2000, 360});
    ComboBox& cmbSex = add<ComboBox>("cmbSex", {0, 400, 2000, 360}, std::vector<std::string>{"", "Female", "Male"});
    // The ampersand makes Alt+G press this button. Tests find it by its name or as "Go", without
    // the ampersand.
    Button& cmdGo = add<Button>("cmdGo", {2100, 400, 2000, 360}, "&Go");
    ListBox& lstNames = add<ListBox>("lstNames", {0, 800, 2000, 600});
    CheckBox& chkActive = add<CheckBox>("chkActive", {2100, 800, 3000, 300}, "Active");
    Frame& fraKind = add<Frame>("fraKind", {0, 1500, 4000, 800}, "Kind");
    // Added to the frame and not to the surface, so the two buttons share the frame's enabled and
    // visible state, and their places count from its corner.
    OptionButton& optOne = fraKind.add<OptionButton>("optOne", {100, 350, 1500, 300}, "One");
    OptionButton& optTwo = fraKind.add<OptionButton>("optTwo", {2000, 350, 1500, 300}, "Two");
    Label& lblLink = add<Label>("lblLink", {0, 2400, 2000, 240}, "Set as default");
};

// Common ground of the control tests: a stage, the component on it and the record of events.
class Controls : public ::testing::Test {
protected:
    void log(Event<>& event, const std::string& text)
    {
        // The text is captured by value, because the handler outlives this call.
        event.connect([this, text] { events.push_back(text); });
    }

    // Leaves the list empty, so the next check sees only what happened since.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Has the first box refuse the text "bad", as the search controls do.
    void validateFirst()
    {
        // The answer is set before the message is shown. The box takes the focus for a while, and
        // that must not start a second validation.
        entry->txtFirst.Validate.connect([this](bool& cancel) {
            events.push_back("validate");
            cancel = entry->txtFirst.text() == "bad";
            if (cancel)
                showMessage("Refused", "Data Validation");
        });
    }

    // Members are destroyed in reverse order, so this list outlives the controls whose handlers
    // write to it. The stage must come before the entry, which is embedded in it.
    std::vector<std::string> events;
    test::Stage stage;
    std::shared_ptr<Entry> entry = stage.embed<Entry>();
};

TEST_F(Controls, RefusedFieldKeepsTheFocusHoweverTheUserLeaves)
{
    validateFirst();
    log(entry->txtFirst.LostFocus, "lost");
    log(entry->cmdGo.Click, "go");
    user::type("txtFirst", "bad");

    // Keys, a click, a choice in a list, typing elsewhere and a shortcut each try to leave the
    // box. Each must validate exactly once, with neither "lost" nor "go" following.
    const std::function<void()> ways[] = {
        [] { user::press("Tab"); },           [] { user::press("Shift+Tab"); },
        [] { user::click("cmdGo"); },         [] { user::choose("cmbSex", "Male"); },
        [] { user::type("txtSecond", "x"); }, [] { user::press("Alt+G"); },
    };
    for (const auto& leave : ways) {
        leave();
        EXPECT_THAT(takeEvents(), ElementsAre("validate"));
        EXPECT_THAT(stage.takeMessages(), ElementsAre("Refused"));
        EXPECT_TRUE(user::read("txtFirst").focused);
    }
    // The three texts together are still "bad", so neither "Male" nor "x" got through on the way.
    EXPECT_EQ(entry->txtFirst.text() + entry->txtSecond.text() + entry->cmbSex.text(), "bad");

    user::type("txtFirst", "good");
    user::click("Go");
    // An accepted text gives the full order: validation, loss of focus, and only then the click
    // that caused both.
    EXPECT_THAT(events, ElementsAre("validate", "lost", "go"));
}

TEST_F(Controls, CodeAndExemptControlsMoveTheFocusWithoutValidation)
{
    validateFirst();
    log(entry->txtSecond.GotFocus, "got");
    user::type("txtFirst", "bad");
    // Focus moved by code skips Validate, so the box is left although it still says "bad".
    entry->txtSecond.setFocus();
    showMessage("A box in between is no change of focus", "");
    // Lets waiting events run, so that a second "got" caused by the message box would show up
    // here.
    user::wait(0ms);
    EXPECT_THAT(takeEvents(), ElementsAre("got"));

    entry->txtFirst.setFocus();
    // What counts is the control that the user goes to: this one asks for no validation, so the
    // refused text does not hold the focus.
    entry->cmdGo.setCausesValidation(false);
    user::click("cmdGo");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(entry->cmdGo.hasFocus());
}

TEST_F(Controls, TabFollowsTheOrderOfAddingAndSkipsWhatCannotStop)
{
    // Three controls are skipped, each for its own reason: no tab stop, disabled, hidden. The
    // frame is not a stop either, but the option button inside it is.
    entry->txtSecond.setTabStop(false);
    entry->cmdGo.setEnabled(false);
    entry->lstNames.setVisible(false);
    for (const char* name : {"txtFirst", "cmbSex", "chkActive", "optOne"}) {
        user::press("Tab");
        EXPECT_TRUE(user::read(name).focused) << name;
    }
}

TEST_F(Controls, SurfacePassesTheFocusOnUnlessAHandlerPlacesIt)
{
    // A surface does not keep the focus but hands it to its first control.
    entry->setFocus();
    EXPECT_TRUE(entry->txtFirst.hasFocus());
    // If the handler has placed the focus, the surface must not move it on to the first control
    // afterwards.
    entry->GotFocus.connect([&] { entry->txtSecond.setFocus(); });
    entry->setFocus();
    EXPECT_TRUE(entry->txtSecond.hasFocus());
}

TEST_F(Controls, KeyHandlersFilterChangeAndPreviewKeys)
{
    // A handler changes the code in place, and 0 drops the character. From "1xaé23" the x is
    // dropped and the a becomes 0x80, the euro sign in Windows-1252. Then "1€é2" fills the four
    // places and the 3 is refused; the dropped x took no place.
    entry->txtFirst.KeyPress.connect([](std::int16_t& code) { code = code == 'x' ? 0 : code == 'a' ? 0x80 : code; });
    entry->txtFirst.setMaxLength(4);
    user::type("txtFirst", "1xaé23");
    EXPECT_EQ(entry->txtFirst.text(), "1€é2");

    entry->setKeyPreview(true);
    entry->KeyPress.connect([&](std::int16_t& code) { events.push_back("preview " + std::to_string(code)); });
    entry->txtFirst.KeyUp.connect([&](auto code, auto) { events.push_back("up " + std::to_string(code)); });
    // A key set to 0 here does nothing more: Backspace neither deletes nor raises KeyPress, but
    // its KeyUp still comes. Left gives no KeyPress either, as it makes no character.
    entry->txtFirst.KeyDown.connect([](std::int16_t& code, auto) { code = code == key::backspace ? 0 : code; });
    user::press("Enter");
    user::press("Backspace");
    user::press("Left");
    EXPECT_THAT(events, ElementsAre("preview 13", "up 13", "up 8", "up 37"));
    EXPECT_EQ(entry->txtFirst.text(), "1€é2");

    // Typing replaces the whole text, and an empty one clears the box even though Backspace is
    // swallowed.
    user::type("txtFirst", "");
    EXPECT_EQ(entry->txtFirst.text(), "");
}

TEST_F(Controls, ComposedCharactersPassTheSameFilter)
{
    entry->txtFirst.KeyPress.connect([](std::int16_t& code) { code = code == 0xF1 ? 0 : code; });
    QInputMethodEvent composed;
    // An input method delivers the three characters at once, yet each must pass KeyPress by
    // itself. 0xF1 is ñ and is dropped, while Ł, which Windows-1252 does not have, must stay.
    composed.setCommitString("éñŁ");
    QCoreApplication::sendEvent(&widgetOf(entry->txtFirst), &composed);
    EXPECT_EQ(entry->txtFirst.text(), "éŁ");
}

TEST_F(Controls, TheWheelTurnsOnlyTheListThatHasTheFocus)
{
    const auto turn = [&] {
        // One notch downwards, sent straight to the widget, so the list has to decide for itself
        // whether to turn. Without the focus it stays at Female; with it, it goes on to Male.
        QWheelEvent notch({5, 5}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widgetOf(entry->cmbSex), &notch);
        return entry->cmbSex.text();
    };
    entry->cmbSex.setListIndex(1);
    EXPECT_EQ(turn(), "Female");
    entry->cmbSex.setFocus();
    EXPECT_EQ(turn(), "Male");
}

TEST_F(Controls, RightButtonReachesTheHandlerAndItsMenuBlocksNothing)
{
    // Clearing the clipboard proves that the right button arrived. The left click before it must
    // not do so, or there would be nothing to paste.
    entry->txtFirst.MouseDown.connect([](std::int16_t button, auto, auto) {
        if (button == rightButton)
            clipboard::clear();
    });
    clipboard::setText("pasted");
    user::click("txtFirst");
    user::press("Ctrl+V");
    user::click("txtFirst", {}, rightButton);
    // Works only if the menu of the right click does not hold up the user or keep the focus.
    user::type("txtSecond", "next");
    EXPECT_EQ(clipboard::text(), "");
    EXPECT_EQ(entry->txtFirst.text() + entry->txtSecond.text(), "pastednext");
}

TEST_F(Controls, ListsKeepTheirChoiceAndReportEachChange)
{
    // Both kinds of list go through their common base, so they must behave alike.
    for (ListControl* list : std::initializer_list<ListControl*>{&entry->cmbSex, &entry->lstNames}) {
        SCOPED_TRACE(list->name());
        list->Click.connect([&, list] { events.push_back(list->text()); });
        list->clear();
        // Enough entries that the one chosen below is out of sight at first.
        for (int i = 0; i < 80; ++i)
            list->addItem("Item " + std::to_string(i));
        EXPECT_EQ(user::read(list->name()).text, "");

        user::choose(list->name(), "Item 70");
        // An entry put in front moves the choice from 70 to 71. The same entry stays chosen, so no
        // Click is raised.
        list->addItem("First", 0);
        EXPECT_EQ(list->listIndex(), 71);
        EXPECT_EQ(user::read(list->name()).text, "Item 70");
        EXPECT_EQ(user::read(list->name()).items, list->items());

        list->setListIndex(0);
        // Setting the same index again raises nothing, while taking the choice away does raise
        // Click, with an empty text.
        list->setListIndex(0);
        list->setListIndex(ListControl::noItem);
        EXPECT_EQ(user::read(list->name()).text, "");
        EXPECT_THAT(takeEvents(), ElementsAre("Item 70", "First", ""));
        // There are 81 entries, 0 to 80, so 81 is no entry, and 82 lies beyond even the place
        // after the last.
        EXPECT_ERROR(ErrorCode::InvalidPropertyValue, list->setListIndex(81));
        EXPECT_ERROR(ErrorCode::InvalidCall, list->addItem("Far", 82));
    }
    log(entry->lstNames.DblClick, "double");
    // Row 2 from 0 is "Item 1", after "First" and "Item 0". Click comes once and before DblClick.
    user::doubleClick("lstNames", Cell{2, 0});
    EXPECT_THAT(events, ElementsAre("Item 1", "double"));
}

TEST_F(Controls, ADropDownShowsItsLongestEntryWhole)
{
    const std::string entry_ = "qpxFooter1 - Charges (fldSubtotalField20261229155904)";
    entry->cmbSex.addItem(entry_);
    auto& combo = widgetOf<QComboBox>(entry->cmbSex);
    // The widths below are those of the open list, so it has to be shown before they are measured.
    combo.showPopup();
    const QFontMetrics metrics(combo.view()->font());
    EXPECT_GT(combo.view()->width(), combo.width());
    // The viewport is the part left beside frame and scroll bar, so the entry must fit there and
    // not merely into the popup.
    EXPECT_GE(combo.view()->viewport()->width(), metrics.horizontalAdvance(QString::fromStdString(entry_)));
    combo.hidePopup();
}

TEST_F(Controls, ButtonsAndLabelsClickOncePerChange)
{
    log(entry->optOne.Click, "one");
    log(entry->optTwo.Click, "two");
    log(entry->chkActive.Click, "active");
    log(entry->lblLink.Click, "link");
    user::click("optOne");
    user::click("optOne");
    // A choice made by code raises Click as the user's does, and likewise only when it changes
    // something. The other button loses its mark without a Click of its own.
    entry->optTwo.choose();
    entry->optTwo.choose();
    EXPECT_FALSE(entry->optOne.value());
    user::click("chkActive");
    EXPECT_EQ(entry->chkActive.value(), CheckState::Checked);
    user::click("lblLink");
    EXPECT_THAT(takeEvents(), ElementsAre("one", "two", "active", "link"));

    entry->fraKind.setEnabled(false);
    // A disabled frame disables what is in it: the click is possible but has no effect. Once the
    // frame is hidden, the click itself is an error, and a different one from that of an unknown
    // name.
    user::click("optOne");
    EXPECT_THAT(events, IsEmpty());
    entry->fraKind.setVisible(false);
    EXPECT_ERROR(ErrorCode::InvalidCall, user::click("optOne"));
    EXPECT_ERROR(ErrorCode::ObjectRequired, user::click("optThree"));
}

TEST_F(Controls, HandlerErrorIsShownToTheUserButRaisedToCode)
{
    entry->optOne.Click.connect([] { throw Error(ErrorCode::TypeMismatch); });
    user::click("optOne");
    ASSERT_EQ(stage.dialogs.size(), 1U);
    EXPECT_EQ(stage.dialogs[0].title + ": " + stage.dialogs[0].text, "Clinic: Type mismatch");

    // The user's click did choose optOne although its handler failed. Another choice in between is
    // needed, or choosing it again would raise no Click.
    entry->optTwo.choose();
    EXPECT_ERROR(ErrorCode::TypeMismatch, entry->optOne.choose());
}

TEST_F(Controls, HandlerMayReleaseItsComponentAndAChildMayOutliveIt)
{
    const std::weak_ptr component = entry;
    // Keeps the text box alive by itself, but not the component it belongs to, as the expired
    // pointer below shows.
    const auto child = share(entry->txtFirst);
    entry->cmdGo.Click.connect([&] {
        stage.window().remove(*entry);
        // Gives up the test's own reference while the click is still running. The component must
        // live until the handler returns, and no longer.
        entry.reset();
        EXPECT_FALSE(component.expired());
    });
    user::type("txtFirst", "kept");
    user::click("cmdGo");
    EXPECT_TRUE(component.expired());

    // The box has lost its component but must still take calls and know its text.
    child->setVisible(true);
    EXPECT_EQ(child->text(), "kept");
    EXPECT_ERROR(ErrorCode::ObjectRequired, user::read("txtFirst"));
}

TEST_F(Controls, BoundsReadBackExactlyAndBadValuesChangeNothing)
{
    // An odd width has to come back as it was given, and the refused -1 after it must leave it
    // alone.
    entry->txtFirst.put("Width", 1001);
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, entry->txtFirst.put("Width", -1));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, entry->txtFirst.put("MousePointer", 42));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, entry->txtFirst.child("Font")->put("Size", 0));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, entry->setBackColor(Color{-1}));
    EXPECT_EQ(entry->txtFirst.call("Width"), Variant(1001.0F));
    // The refused size must not have touched the font.
    EXPECT_EQ(entry->txtFirst.font(), Font());
}

TEST_F(Controls, TimerNeverTicksInsideATickAndMayBeDestroyedByOne)
{
    test::ManualClock clock;
    auto timer = std::make_unique<Timer>(*entry, 1000ms);
    int ticks = 0;
    timer->Tick.connect([&] {
        // Five intervals pass within the first tick, and none of them may start another, so the
        // count stays at 1.
        if (++ticks == 1)
            clock.wait(5000ms);
        else
            timer.reset();
    });
    clock.wait(1000ms);
    EXPECT_EQ(ticks, 1);
    clock.wait(9000ms);
    EXPECT_EQ(ticks, 2);
}

class Modal : public Controls {
protected:
    Modal()
    {
        // The log is connected before the handler that hides the form, so a button's caption
        // stands before whatever hiding brings about.
        log(form.Load, "load");
        log(form.Activate, "activate");
        log(form.Unload, "unload");
        for (Button* button : {&cmdOK, &cmdCancel}) {
            log(button->Click, button->caption());
            button->Click.connect([this] { form.hide(); });
        }
    }

    Form form{"Wizard", {4000, 1500}};
    TextBox& txtFirst = form.add<TextBox>("txtFirst", {100, 100, 2000, 360});
    // The roles tie the keys to the buttons: Enter clicks the default one and Escape the
    // cancelling one.
    Button& cmdOK = form.add<Button>("cmdOK", {100, 800, 1200, 375}, "OK", ButtonRole::Default);
    Button& cmdCancel = form.add<Button>("cmdCancel", {1500, 800, 1200, 375}, "Cancel", ButtonRole::Cancel);
};

TEST_F(Modal, FormStaysLoadedWhenHiddenAndUnloadsWhenClosed)
{
    log(entry->cmdGo.Click, "blocked");
    // The component behind the open form must not react, so "blocked" never appears. Both have a
    // txtFirst, and the typing has to reach the one on the form.
    stage.onForm = [](const Dialog&) {
        user::click("cmdGo");
        user::type("txtFirst", "on the form");
        user::press("Enter");
    };
    form.showModal();
    EXPECT_EQ(txtFirst.text(), "on the form");

    stage.onForm = [](const Dialog&) { user::press("Escape"); };
    form.showModal();
    // With nothing to do on the form, the stage closes it, which unloads it. Hiding does not, so
    // "load" comes only once for three openings.
    stage.onForm = {};
    form.showModal();
    EXPECT_THAT(events, ElementsAre("load", "activate", "OK", "activate", "Cancel", "activate", "unload"));
}

TEST_F(Modal, FormThatWorksInActivateCanBeClosedMeanwhile)
{
    form.Activate.connect([&] {
        // The handler keeps working until the form is gone, so the close has to arrive while it
        // waits. Without the alarm the loop would not end.
        const auto alarm = system::clock().setAlarm(1ms, user::close);
        while (form.loaded())
            system::clock().wait(1ms);
    });
    form.showModal();
    EXPECT_THAT(events, ElementsAre("load", "activate", "unload"));
    EXPECT_THAT(stage.dialogs, IsEmpty());
}

TEST_F(Modal, FormThatIsClosedAsItOpensIsNotActivated)
{
    // Queued before the form is shown, so the close is handled as soon as events run, ahead of the
    // activation.
    QMetaObject::invokeMethod(&widgetOf(form), "close", Qt::QueuedConnection);
    form.showModal();
    EXPECT_THAT(events, ElementsAre("load", "unload"));
}

TEST_F(Modal, FormOpenedByAClickIsWorkedAndClosedEvenIfTheHandlerFails)
{
    entry->lstNames.addItem("Open");
    // The form opens inside the choice in the list, so choosing returns only after the form has
    // been worked and hidden.
    entry->lstNames.Click.connect([&] { form.showModal(); });
    stage.onForm = [](const Dialog&) { user::click("OK"); };
    user::choose("lstNames", "Open");
    EXPECT_THAT(takeEvents(), ElementsAre("load", "activate", "OK"));

    stage.onForm = [](const Dialog&) { user::click("cmdMissing"); };
    // An error in the user's part comes out of showModal, and the form must not be left standing
    // open.
    EXPECT_ERROR(ErrorCode::ObjectRequired, form.showModal());
    EXPECT_FALSE(form.visible());
}

TEST_F(Modal, AClickGoesThroughOnceThoughItsButtonCameUpDuringValidation)
{
    log(entry->cmdGo.Click, "go");
    // Opens the form in the middle of the click and leaves the cancel flag alone, so the focus may
    // go on to the button.
    entry->txtFirst.Validate.connect([&](bool&) { form.showModal(); });
    stage.onForm = [](const Dialog&) { user::click("OK"); };
    entry->txtFirst.setFocus();

    QWidget& window = widgetOf(stage.window());
    const QPoint point = widgetOf(entry->cmdGo).mapTo(&window, QPoint(5, 5));
    // Only a press is sent and no release, as if the release had been lost to the form. The click
    // must still be raised. The point is given within the window, as the event goes to the window
    // and not to the button.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_THAT(takeEvents(), ElementsAre("load", "activate", "OK", "go"));

    entry->txtFirst.setFocus();
    user::click("cmdGo");
    // A full press and release must not be counted twice. There is no "load" now, because the form
    // was only hidden before.
    EXPECT_THAT(events, ElementsAre("activate", "OK", "go"));
}

TEST_F(Modal, StandardDialogsTakeTheirAnswersOrTheirDefaults)
{
    // Answers are used up in turn. A dismissed question counts as no, and an answer that is no
    // button is an error. Once none are left, the default is yes.
    stage.answers = {"No", Null(), "Maybe"};
    EXPECT_FALSE(askYesNo("Sure?", ""));
    EXPECT_FALSE(askYesNo("Sure?", ""));
    EXPECT_ERROR(ErrorCode::InvalidCall, askYesNo("Sure?", ""));
    EXPECT_TRUE(askYesNo("Sure?", ""));

    // The dot in the folder out.d is not taken for an extension, so .rtf is added, while a name
    // that has one keeps it. A dismissed dialog and one without an answer both give no name.
    stage.answers = {"c:\\out.d\\report", "/tmp/report.txt", Null()};
    const auto ask = [] { return askSaveFileName("Rich Text Format (*.rtf)|*.rtf", ".rtf"); };
    EXPECT_EQ(ask(), "c:\\out.d\\report.rtf");
    EXPECT_EQ(ask(), "/tmp/report.txt");
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(ask(), std::nullopt);
}

} // namespace
} // namespace qpx::forms
