/*
 * Stands between Qt's events and the widgets, so that what a handler or a validation refuses goes
 * no further. `route` finds the control behind the receiving widget, holds it with a Lifeline and
 * passes the event to the helper for its type. A helper asks the control first and then calls
 * `deliver` with the event, with a replacement or not at all; returning true without delivery
 * swallows the event. `routeMousePress` leaves word in `dropsRelease` for the release that
 * follows.
 */
#include "platform/forms/qt/input_router.h"

#include "platform/automation/text.h"
#include "platform/forms/container.h"
#include "platform/forms/lifeline.h"
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/input_codes.h"
#include "platform/forms/qt/peer.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace qpx::forms {

namespace {

/// The last press was refused, or has had its release already.
bool dropsRelease = false;

/// Raises a key event on the containers that preview keys, from the outside in, and then on the control, for as long
/// as nobody swallows the key.
template <typename KeyEvent, typename... Shift>
void raiseKeyEvent(Control& control, KeyEvent Control::*event, std::int16_t& code, Shift... shift)
{
    // Each parent goes in at the front, so the outermost ends up first: for a box in a frame on a
    // form, both previewing, the order is form, frame, box.
    std::vector<Control*> listeners{&control};
    for (Container* parent = control.parent(); parent; parent = parent->parent()) {
        if (parent->keyPreview())
            listeners.insert(listeners.begin(), parent);
    }
    // `code` is shared by reference, so each listener sees what the one before made of it, and a
    // zero silences the rest.
    for (Control* listener : listeners) {
        if (code != 0)
            listener->guarded([&] { (listener->*event)(code, shift...); });
    }
}

bool typesCharacter(const QKeyEvent& event)
{
    // The modifiers are compared as a whole: Alt alone rules a character out, while Ctrl+Alt, as
    // AltGr may arrive, still types. Delete is left out because it can carry a control character
    // as its text.
    return !event.text().isEmpty() && event.key() != Qt::Key_Delete && event.modifiers() != Qt::AltModifier;
}

/// What the handlers of KeyPress make of a character: itself, another, or nothing.
QString filtered(Control& control, const QString& character)
{
    // Needs at least one character. The unsigned cast keeps bytes above 127 positive: 0xE9 becomes
    // 233, not -23.
    const std::int16_t typed = static_cast<unsigned char>(text::toAnsi(character.toStdString()).front());
    std::int16_t code = typed;
    raiseKeyEvent(control, &Control::KeyPress, code);
    // An untouched character goes back as it came, since a trip through ANSI would lose one that
    // the code page lacks.
    if (code == typed)
        return character;
    return code == 0 ? QString() : toQString(text::fromAnsi(std::string(1, static_cast<char>(code))));
}

bool isTab(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool mayTabAway(QWidget& from, const QKeyEvent& event)
{
    const bool backwards = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
    const QWidget* target = &from;
    // The focus chain is a ring, so the walk ends at `from` if no other tab stop of this window
    // turns up.
    do
        target = backwards ? target->previousInFocusChain() : target->nextInFocusChain();
    while (target != &from && !(target->window() == from.window() && isTabStop(*target)));

    // Tab asks a window's only control too, though it leads back to it.
    if (target == &from)
        target = from.window();
    return mayMoveFocusTo(*target);
}

bool routeCharacter(Control& control, QKeyEvent& event, const Delivery& deliver)
{
    const QString character = typesCharacter(event) ? filtered(control, event.text()) : event.text();
    if (character == event.text())
        return deliver(event);
    if (character.isEmpty())
        return true;

    // The replacement names no key and no modifiers, so the widget has just the new text to go by.
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    return deliver(changed);
}

/// Characters that are composed, as with an accent key, arrive without a key press of their own.
bool routeComposedText(Control& control, QInputMethodEvent& event, const Delivery& deliver)
{
    QString allowed;
    // Going by code points keeps surrogate pairs whole. If a handler zeroes the "a" of "ab", "b"
    // is committed; an event that commits nothing yet raises no KeyPress.
    for (const char32_t character : event.commitString().toStdU32String())
        allowed += filtered(control, QString::fromUcs4(&character, 1));
    event.setCommitString(allowed, event.replacementStart(), event.replacementLength());
    return deliver(event);
}

bool routeKeyPress(Control& control, QWidget& receiver, QKeyEvent& event, const Delivery& deliver)
{
    // Tab raises neither KeyDown nor KeyPress. If the focus may not move, the key is swallowed.
    if (isTab(event))
        return !mayTabAway(receiver, event) || deliver(event);

    const std::int16_t pressed = keyCode(event.key(), event.modifiers());
    std::int16_t code = pressed;
    raiseKeyEvent(control, &Control::KeyDown, code, shiftCode(event.modifiers()));
    if (code == pressed)
        return routeCharacter(control, event, deliver);
    if (code == 0)
        return true;

    // The replacement has no text and skips `routeCharacter`, so KeyPress is not raised for it.
    QKeyEvent changed(QEvent::KeyPress, qtKey(code), event.modifiers());
    return deliver(changed);
}

bool routeKeyRelease(Control& control, QKeyEvent& event, const Delivery& deliver)
{
    // A held key repeats its release too, and KeyUp waits for the real one. What handlers make of
    // the code has no effect here, since the original event is delivered.
    if (!event.isAutoRepeat() && !isTab(event)) {
        std::int16_t code = keyCode(event.key(), event.modifiers());
        raiseKeyEvent(control, &Control::KeyUp, code, shiftCode(event.modifiers()));
    }
    return deliver(event);
}

bool routeMousePress(const QWidget& receiver, QMouseEvent& event, const Delivery& deliver)
{
    // Qt gives a click's focus to the nearest ancestor that accepts it, so that is the widget to
    // ask about.
    const QWidget* target = &receiver;
    while (target && !(target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();

    const auto isHeld = [&] { return QGuiApplication::mouseButtons().testFlag(event.button()); };
    // Read before the focus is asked for, because handlers may serve events meanwhile. A press
    // whose button was not held to begin with does not count as let go.
    const bool wasHeld = isHeld();
    const bool refused = target && target->isEnabled() && !mayMoveFocusTo(*target);
    const bool letGo = wasHeld && !isHeld();
    // Each press sets this anew, so a mark whose release did not come does not outlast the next
    // press.
    dropsRelease = refused || letGo;
    if (refused)
        return true;
    const bool handled = deliver(event);

    // The button came up while Validate showed a message. Without its release, the click would be lost half done.
    if (letGo) {
        QMouseEvent release(QEvent::MouseButtonRelease, event.position(), event.globalPosition(), event.button(),
                            Qt::NoButton, event.modifiers());
        // Sent straight to the widget, since `route` would take it for the release to drop.
        deliver(release);
    }
    return handled;
}

/// A button's access key is a way of leaving a field too.
bool routeAccessKey(Control& control, QWidget& receiver, QEvent& event, const Delivery& deliver)
{
    if (&receiver == &widgetOf(control) && control.causesValidation()) {
        if (!mayMoveFocusTo(receiver))
            return true;
        control.setFocus();
    }
    return deliver(event);
}

} // namespace

bool isRouted(const QEvent& event)
{
    // Types without a branch in `route`, such as Close and Timer, still pass through it so that
    // the control stays alive during delivery.
    switch (event.type()) {
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragLeave:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::Timer: return true;
    default: return event.isInputEvent();
    }
}

bool route(QWidget& receiver, QEvent& event, const Delivery& deliver)
{
    Control* const control = controlOf(&receiver);
    if (!control)
        return deliver(event);

    const Lifeline lifeline(*control);
    // A drop-down list is a window of its own, and its input raises no key events on the control.
    const bool inPopUp = receiver.window() != widgetOf(*control).window();
    if (lifeline.tooLate() || inPopUp)
        return deliver(event);

    // The control outlives its handlers, but one of its inner widgets may not.
    const QPointer<QWidget> stillThere = &receiver;
    const Delivery deliverIfThere = [&](QEvent& delivered) { return !stillThere || deliver(delivered); };
    switch (event.type()) {
    case QEvent::KeyPress: return routeKeyPress(*control, receiver, static_cast<QKeyEvent&>(event), deliverIfThere);
    case QEvent::KeyRelease: return routeKeyRelease(*control, static_cast<QKeyEvent&>(event), deliverIfThere);
    case QEvent::InputMethod:
        return routeComposedText(*control, static_cast<QInputMethodEvent&>(event), deliverIfThere);
    case QEvent::Shortcut: return routeAccessKey(*control, receiver, event, deliverIfThere);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return routeMousePress(receiver, static_cast<QMouseEvent&>(event), deliverIfThere);
    // The exchange clears the mark, so a press costs one release at most.
    case QEvent::MouseButtonRelease: return std::exchange(dropsRelease, false) || deliver(event);
    case QEvent::FocusIn: {
        const bool handled = deliver(event);
        announceFocus(widgetOf(*control));
        return handled;
    }
    default: return deliver(event);
    }
}

} // namespace qpx::forms
