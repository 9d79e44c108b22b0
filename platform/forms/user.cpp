/*
 * Plays a user at the screen by sending mouse and key events to the windows. A step on a named
 * thing goes through `reach`, which finds it and brings it up, then mostly through `aimAt`, which
 * scrolls it into view and gives the point, and then to a Mouse made afterwards. Keys go through
 * `sendKey` to the open pop-up or else the topmost window, and end up wherever the focus is. What
 * cannot be found or seen ends the step with an error.
 */
#include "platform/forms/user.h"

#include "platform/automation/text.h"
#include "platform/forms/container.h"
#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/look_up.h"
#include "platform/forms/qt/windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWindow>
#include <qtestkeyboard.h>
#include <qtestmouse.h>

#include <cstdlib>

namespace qpx::forms::user {

namespace {

constexpr int movesPerStroke = 4;

[[noreturn]] void fail(const std::string& why)
{
    throw Error(ErrorCode::InvalidCall, why);
}

/// Lets layouts settle and whatever the last step set going happen.
void settle()
{
    QApplication::processEvents();
}

QWidget& topmostWindow()
{
    // Windows that are about to open or close do so before the topmost is picked.
    settle();
    const auto windows = windowsFromTop();
    if (windows.empty())
        fail("There is no window on the screen");
    return *windows.front();
}

/// Scrolls whatever holds the widget until this point of it shows.
void reveal(const QWidget& widget, QPoint point)
{
    constexpr int margin = 16;
    // Goes from the inside out through nested scroll areas, mapping the point afresh for each,
    // since scrolling an inner one moves it within the outer.
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer); area && area->widget()->isAncestorOf(&widget)) {
            const QPoint place = widget.mapTo(area->widget(), point);
            area->ensureVisible(place.x(), place.y(), margin, margin);
        }
    }
}

/// Events enter at the window, as those of the window system do, so whatever covers or blocks a widget gets its due.
class Mouse {
public:
    // The origin is worked out once, so a Mouse made before its widget is scrolled or moved would
    // miss.
    explicit Mouse(QWidget& widget, Qt::KeyboardModifiers held = {})
        : window_(widget.window()->windowHandle()), origin_(widget.mapTo(widget.window(), QPoint())), held_(held)
    {
    }

    void send(QTest::MouseAction action, QPoint point, Qt::MouseButton button = Qt::LeftButton) const
    {
        // A press may close the window, and then the events that follow are dropped.
        if (window_)
            QTest::mouseEvent(action, window_, button, held_, origin_ + point);
    }

    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const
    {
        send(QTest::MousePress, point, button);
        send(QTest::MouseRelease, point, button);
    }

    /// A notch at a time, as a wheel turns.
    void turnWheel(QPoint point, int notches) const
    {
        // Away from the user is up the page.
        const QPoint notch(0, notches < 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
        // Turning by -3 sends three events, each one step up. The window is checked every time, as
        // a handler may close it.
        for (int turned = 0; turned < std::abs(notches) && window_; ++turned) {
            QWheelEvent event(origin_ + point, window_->mapToGlobal(origin_ + point), QPoint(), notch, Qt::NoButton,
                              held_, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window_, &event);
        }
    }

    void stroke(QPoint from, QPoint to) const
    {
        send(QTest::MousePress, from);
        // A stroke from 0 to 10 passes 3, 5, 8 and 10. Multiplying before dividing makes the last
        // move land exactly on the target.
        for (int move = 1; move <= movesPerStroke; ++move)
            send(QTest::MouseMove, from + (to - from) * move / movesPerStroke, Qt::NoButton);
        send(QTest::MouseRelease, to);
    }

private:
    QPointer<QWindow> window_;
    QPoint origin_;
    Qt::KeyboardModifiers held_;
};

/// Brings the widget within the user's reach: a menu is opened, and any other that is open is left.
void approach(QWidget& widget, const std::string& name)
{
    QWidget* const window = widget.window();
    // Hides one open pop-up after another until none is left or the widget's own is on top, so an
    // open menu does not catch the events meant for the widget.
    for (QWidget* popUp = nullptr; (popUp = QApplication::activePopupWidget()) && popUp != window;)
        popUp->hide();

    if (auto* menu = qobject_cast<QMenu*>(&widget); menu && !menu->isVisible())
        menu->popup(topmostWindow().geometry().center());
    if (!widget.isVisible())
        fail("\"" + name + "\" cannot be seen");
    // A window that is behind another, say under a modal dialog, is not pulled forward, and its
    // input stays blocked as it would for a person.
    if (window == windowsFromTop().front())
        activate(*window);
}

Found reach(const std::string& name)
{
    settle();
    Found found = lookUp(name);
    // `lookUp` also returns hidden things. Their widget may well be visible, so they are refused
    // here and not in `approach`.
    if ((found.entry && !found.entry->isVisible()) || (found.part && !found.part->reading.visible))
        fail("\"" + name + "\" cannot be seen");
    approach(*found.widget, name);
    return found;
}

/// A cell may belong to the named control or to one inside it, as when a component wraps a grid.
std::optional<QPoint> pointOfCell(QWidget& widget, Cell cell)
{
    // A cell outside the model falls through to the control below. Scrolling comes before
    // `visualRect`, whose result depends on the scroll position and is in the viewport's pixels,
    // hence the mapping.
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model()->hasIndex(cell.row, cell.col)) {
        const QModelIndex index = view->model()->index(cell.row, cell.col);
        view->scrollTo(index);
        return view->viewport()->mapTo(view, view->visualRect(index).center());
    }

    Control* const control = controlOf(&widget);
    // The control's point is relative to its own widget, which may not be the one found, so it is
    // mapped by way of the screen.
    if (const auto point = control ? control->pointOfCell(cell) : std::nullopt)
        return widget.mapFromGlobal(widgetOf(*control).mapToGlobal(toPixels(*point)));
    if (const auto* container = dynamic_cast<const Container*>(control)) {
        // Asks the direct children, and the first that shows such a cell wins.
        for (const auto& child : container->controls()) {
            if (const auto point = child->pointOfCell(cell))
                return widget.mapFromGlobal(widgetOf(*child).mapToGlobal(toPixels(*point)));
        }
    }
    return std::nullopt;
}

/// This may scroll the widget, so a Mouse for it is made afterwards.
QPoint aimAt(const Found& found, const std::string& name, std::optional<Cell> cell)
{
    const auto point = cell ? pointOfCell(*found.widget, *cell) : gripOf(found);
    if (!point)
        fail("\"" + name + "\" shows no such cell");
    reveal(*found.widget, *point);
    const QWidget* window = found.widget->window();
    // A widget that is partly cut off will do, as long as the point itself lies inside the window.
    if (!window->rect().contains(found.widget->mapTo(window, *point)))
        fail("\"" + name + "\" lies outside its window");
    return *point;
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* const popUp = QApplication::activePopupWidget();
    QWidget& window = popUp ? *popUp : topmostWindow();
    // An open pop-up takes the keys as it is, so no window is activated over it.
    if (!popUp)
        activate(window);
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
}

void typeCharacter(char32_t character)
{
    // The Return key reports a carriage return as its text, not a line feed.
    if (character == '\n')
        return sendKey(Qt::Key_Return, "\r");
    // Qt numbers letter keys by their capitals: "a" and "A" both send Key_A and differ in their
    // text.
    const auto key = character == '\t' ? Qt::Key_Tab : static_cast<Qt::Key>(QChar::toUpper(character));
    sendKey(key, QString::fromUcs4(&character, 1));
}

/// What the window system would report as typed.
QString textOfKey(QKeyCombination keys)
{
    switch (keys.key()) {
    case Qt::Key_Return: return "\r";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Escape: return "\x1b";
    default: break;
    }
    // From Escape upwards come the keys that are no characters, such as the arrows and F1. Those
    // that do report text are dealt with above.
    if (keys.key() >= Qt::Key_Escape)
        return {};
    const QChar character(static_cast<char16_t>(keys.key()));
    // Control turns letters into control characters: C is 67, and 67 - 65 + 1 gives 3. With other
    // keys it reports no text.
    if (keys.keyboardModifiers() & Qt::ControlModifier)
        return character.isLetter() ? QString(QChar(character.unicode() - 'A' + 1)) : QString();
    return keys.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

void clickItem(QAbstractItemView& view, const QModelIndex& index)
{
    // Near an edge, the list would scroll on under the pointer.
    view.scrollTo(index, QAbstractItemView::PositionAtCenter);
    // An entry wider than the list is pressed in the middle of the part that shows.
    const QPoint point = (view.visualRect(index) & view.viewport()->rect()).center();
    reveal(*view.viewport(), point);
    Mouse(*view.viewport()).click(point);
}

QModelIndex findItem(const QAbstractItemModel& model, const std::string& name, const std::string& item)
{
    // Looks for one whole, case-sensitive match in the first column, down through the branches of
    // a tree. An empty model gives no match and so fails below.
    const auto matches = model.match(model.index(0, 0), Qt::DisplayRole, toQString(item), 1,
                                     Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    if (matches.empty())
        fail("\"" + name + "\" has no entry \"" + item + "\"");
    return matches.front();
}

Qt::KeyboardModifiers heldKeys(std::int16_t shift)
{
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ShiftModifier, shift & shiftMask);
    held.setFlag(Qt::ControlModifier, shift & controlMask);
    held.setFlag(Qt::AltModifier, shift & altMask);
    return held;
}

} // namespace

void click(const std::string& name, std::optional<Cell> cell, std::int16_t button, std::int16_t shift)
{
    const Found found = reach(name);
    // `reach` must come first, since opening a menu or closing pop-ups changes what can be aimed
    // at.
    const QPoint point = aimAt(found, name, cell);
    // The button codes are Qt's too.
    Mouse(*found.widget, heldKeys(shift)).click(point, static_cast<Qt::MouseButton>(button));
}

void doubleClick(const std::string& name, std::optional<Cell> cell)
{
    const Found found = reach(name);
    const QPoint point = aimAt(found, name, cell);
    Mouse(*found.widget).send(QTest::MouseDClick, point);
}

void type(const std::string& name, const std::string& text)
{
    const Found found = reach(name);
    // Clicking or moving the focus runs handlers that may destroy the widget, so it is checked
    // again before typing.
    const QPointer<QWidget> widget = found.widget;
    if (found.part) {
        doubleClick(name);
    } else if (!holdsFocus(*widget)) {
        // A click would do more to other controls than give them the focus.
        if (qobject_cast<QLineEdit*>(widget))
            click(name);
        else if (widget->isEnabled() && mayMoveFocusTo(*widget))
            giveFocus(*widget);
    }
    // If the focus was refused, nothing is typed, as the keys would land in another field.
    if (!widget || !holdsFocus(*widget))
        return;

    QWidget* focused = widget->window()->focusWidget();
    // An editable combo box takes its text in an inner line edit, and that is where the old text
    // gets selected.
    if (const auto* combo = qobject_cast<QComboBox*>(focused); combo && combo->isEditable())
        focused = combo->lineEdit();
    const bool holdsText = focused->testAttribute(Qt::WA_InputMethodEnabled);
    // Finding the method by its name serves line edits and larger editors alike. With the old text
    // selected, the first character typed replaces it.
    if (holdsText && focused->metaObject()->indexOfMethod("selectAll()") >= 0)
        QMetaObject::invokeMethod(focused, "selectAll");
    // With no character to replace the selection, Delete empties the field.
    if (holdsText && text.empty())
        press("Delete");
    // Each character goes to whatever has the focus by then: in "ab\tcd" the tab may move it, and
    // "cd" lands in the next field.
    for (const char32_t character : text::toCodePoints(text))
        typeCharacter(character);
}

void press(const std::string& key)
{
    // A single character is typed as it is, so "+" is not read as part of a key combination.
    if (const auto characters = text::toCodePoints(key); characters.size() == 1)
        return typeCharacter(characters.front());

    // Qt has shorter names for these, and its "Enter" is the keypad's.
    const QKeySequence keys(
        toQString(key).replace("Enter", "Return").replace("PageUp", "PgUp").replace("PageDown", "PgDown"));
    // "Ctrl+K, Ctrl+C" makes two strokes and is refused, as is an empty name, which makes none.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        fail("There is no key \"" + key + "\"");
    sendKey(keys[0].key(), textOfKey(keys[0]), keys[0].keyboardModifiers());
}

void choose(const std::string& name, const std::string& item)
{
    const Found found = reach(name);
    if (auto* view = qobject_cast<QAbstractItemView*>(found.widget))
        return clickItem(*view, findItem(*view->model(), name, item));

    const QPointer combo = qobject_cast<QComboBox*>(found.widget);
    if (!combo)
        fail("\"" + name + "\" is not a list");
    // Looked up before the list is opened, so a missing entry leaves the box closed.
    const QModelIndex index = findItem(*combo->model(), name, item);
    // The arrow at the right opens a list that can be typed into as well.
    const QPoint arrow = aimAt(found, name, {}) + QPoint(combo->width() / 2 - combo->height() / 3, 0);
    // In a box 120 by 24 pixels the arrow is taken to be at 59 + 60 - 8 = 111 across. `aimAt` has
    // revealed just the middle, so this point needs its own turn.
    reveal(*combo, arrow);
    Mouse(*combo).click(arrow);
    // The click may have destroyed the box or failed to open its list, and then nothing is chosen.
    if (combo && combo->view()->isVisible())
        clickItem(*combo->view(), index);
}

void drop(const std::string& entry, const std::string& section, Point place)
{
    for (QWidget* widget : topmostWindow().findChildren<QWidget*>()) {
        Control* const control = controlOf(widget);
        // Skips inner widgets, so each control is asked once, through its own widget.
        if (!control || &widgetOf(*control) != widget || !widget->isVisible())
            continue;
        // The first visible control that offers a stroke for this entry and section gets it.
        if (const auto stroke = control->dropStroke(entry, section, place)) {
            approach(*widget, entry);
            reveal(*widget, toPixels(stroke->from));
            return Mouse(*widget).stroke(toPixels(stroke->from), toPixels(stroke->to));
        }
    }
    fail("There is no list entry \"" + entry + "\" to drop on a section \"" + section + "\"");
}

void drag(const std::string& name, Twips dx, Twips dy)
{
    const Found found = reach(name);
    const QPoint from = aimAt(found, name, {});
    Mouse(*found.widget).stroke(from, from + toPixels(Point{dx, dy}));
}

void wheel(const std::string& name, int notches, std::int16_t shift)
{
    const Found found = reach(name);
    const QPoint point = aimAt(found, name, {});
    Mouse(*found.widget, heldKeys(shift)).turnWheel(point, notches);
}

Reading read(const std::string& name)
{
    settle();
    // Goes without `reach`, so hidden things can be read and no menu is opened or closed by
    // looking.
    return readingOf(lookUp(name));
}

void wait(system::Milliseconds duration)
{
    system::clock().wait(duration);
    // Lets what came due during the wait take effect before the next step.
    settle();
}

void close()
{
    // A window that is not modal stays open.
    if (QWidget& window = topmostWindow(); window.isModal())
        window.close();
}

void screenshot(const std::filesystem::path& file)
{
    if (!topmostWindow().grab().save(toQString(file.string()), "PNG"))
        throw Error(ErrorCode::FileAccess, "Cannot write " + file.string());
}

} // namespace qpx::forms::user
