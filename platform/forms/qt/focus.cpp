/*
 * Turns Qt's focus changes into control events. The window's root peer remembers in focusHolder
 * which widget was last announced, and announceFocus compares it with Qt's current focus widget.
 * Validation is a separate step that must come before the move, since giveFocus does not ask for
 * it.
 */
#include "platform/forms/qt/focus.h"

#include "platform/forms/lifeline.h"
#include "platform/forms/qt/peer.h"

namespace qpx::forms {

bool holdsFocus(const QWidget& widget)
{
    const QWidget* focused = widget.window()->focusWidget();
    return focused == &widget || widget.isAncestorOf(focused);
}

bool isTabStop(const QWidget& widget)
{
    // A widget with a focus proxy hands the focus on, so it is no stop itself.
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isEnabled() &&
           widget.isVisibleTo(widget.window());
}

bool mayMoveFocusTo(const QWidget& target)
{
    Control* const left = controlOf(target.window()->focusWidget());
    const Control* const entered = controlOf(&target);
    // Validate is raised only if both controls ask for it, so one that does not can be entered
    // despite bad input.
    if (!left || !entered || left == entered || !left->causesValidation() || !entered->causesValidation())
        return true;

    // The Validate handler may destroy the target, which empties this pointer and refuses the
    // move.
    const QPointer<const QWidget> stillThere = &target;
    bool cancel = false;
    left->guarded([&] { left->Validate(cancel); });
    return !cancel && stillThere;
}

void giveFocus(QWidget& widget)
{
    Control* const control = controlOf(&widget);
    if (!control)
        return widget.setFocus();

    // Handlers run by setFocus may release the control, yet the widget is used again afterwards.
    const Lifeline lifeline(*control);
    widget.setFocus();
    // Qt tells nobody while the window is not the active one.
    announceFocus(widget);
}

void announceFocus(const QWidget& widget)
{
    Control* const root = controlOf(widget.window());
    Control* const entered = controlOf(widget.window()->focusWidget());
    if (!root || !entered)
        return;

    QPointer<QWidget>& holder = root->peer().focusHolder;
    Control* const left = controlOf(holder);
    if (left == entered)
        return;

    const Lifeline lifeline(*entered);
    // Recorded before any handler runs, so that a nested move starts from here. If A's LostFocus
    // sends the focus on from B to C, the nested call raises B's LostFocus and C's GotFocus, and
    // the check below then skips B's GotFocus.
    holder = &widgetOf(*entered);
    if (left)
        left->guarded([&] { left->LostFocus(); });
    if (holder == &widgetOf(*entered))
        entered->guarded([&] { entered->GotFocus(); });
}

} // namespace qpx::forms
