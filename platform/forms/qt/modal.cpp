#include "platform/forms/qt/modal.h"

#include "platform/automation/convert.h"
#include "platform/forms/application.h"
#include "platform/forms/qt/windows.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace qpx::forms {

namespace {

DialogHandler dialogHandler;

/// A dialog's time on the screen. However it ends, the dialog is closed and the window below is active again.
class Showing {
public:
    explicit Showing(QDialog& widget) : widget_(widget)
    {
        // The window below is not made the parent, since it would then own the dialog.
        if (const auto windows = windowsFromTop(); !windows.empty()) {
            below_ = windows.front();
            widget.winId();
            widget.windowHandle()->setTransientParent(below_->windowHandle());
        }
        widget.setResult(QDialog::Rejected);
        widget.setModal(true);
        widget.show();
        activate(widget);
    }

    ~Showing()
    {
        if (widget_.isVisible())
            widget_.close();
        widget_.hide();
        if (below_ && below_->isVisible())
            activate(*below_);
    }

private:
    QDialog& widget_;
    QPointer<QWidget> below_;
};

} // namespace

DialogHandler setDialogHandler(DialogHandler handler)
{
    return std::exchange(dialogHandler, std::move(handler));
}

bool answerInUsersPlace(QDialog& widget, const Dialog& dialog, const ModalSteps& steps)
{
    // A copy, since the handler may replace itself.
    const DialogHandler handler = dialogHandler;
    const Variant answer = handler ? handler(dialog) : Variant();
    if (!widget.isVisible() || answer.isNull() || (handler && dialog.kind == DialogKind::Form))
        return true;

    if (!answer.isEmpty()) {
        if (steps.answer)
            steps.answer(toString(answer));
        return true;
    }
    if (Application::display() == Display::Screen)
        return false;
    if (steps.unanswered)
        steps.unanswered();
    return true;
}

bool runModal(QDialog& widget, const Dialog& dialog, const ModalSteps& steps)
{
    std::optional<ScreenPointer> arrow;
    if (QApplication::overrideCursor())
        arrow.emplace(Pointer::Arrow);

    const Showing showing(widget);
    if (steps.shown) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (widget.isVisible())
            steps.shown();
    }
    if (widget.isVisible() && !answerInUsersPlace(widget, dialog, steps))
        waitUntilHidden(widget);
    return widget.result() == QDialog::Accepted;
}

} // namespace qpx::forms
