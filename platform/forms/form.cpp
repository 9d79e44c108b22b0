/*
 * Runs a form as a fixed-size QDialog whose loaded_ flag pairs a Load with a later Unload. Showing
 * loads first, then hands the dialog to runModal, which gets callbacks for Activate and for an
 * answer. The close box comes back through unload, which hides the window before Unload is raised.
 */
#include "platform/forms/form.h"

#include "platform/forms/buttons.h"
#include "platform/forms/qt/modal.h"
#include "platform/forms/qt/windows.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>

namespace qpx::forms {

namespace {

class FormSurface : public WindowSurface<QDialog> {
public:
    explicit FormSurface(Form& form) : form_(form) {}

    /// QDialog's answer to Escape.
    void reject() override
    {
        // The first Cancel button found is clicked, so Escape runs its handlers. Without one,
        // Escape does nothing, because QDialog::reject is not called.
        for (QPushButton* widget : findChildren<QPushButton*>()) {
            const auto* button = dynamic_cast<const Button*>(controlOf(widget));
            if (button && button->role() == ButtonRole::Cancel)
                return widget->click();
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event stops Qt from closing the dialog itself; unload hides it instead.
        event->ignore();
        form_.guarded([&] { form_.unload(); });
    }

private:
    Form& form_;
};

} // namespace

Form::Form(const std::string& caption, Size clientSize) : Window(makePeer<FormSurface>(*this), caption, clientSize)
{
    // A virtual call made while Window is being constructed cannot reach this class's override.
    resized();
}

void Form::resized()
{
    widgetOf(*this).setFixedSize(toPixels(bounds().size()));
}

void Form::load()
{
    // The flag is set before the handlers run, so a Load handler that calls load again does not
    // raise Load twice. A throw clears it, and the next call tries again.
    if (std::exchange(loaded_, true))
        return;
    try {
        Load();
    } catch (...) {
        loaded_ = false;
        throw;
    }
}

void Form::showModal()
{
    if (visible())
        throw Error(ErrorCode::InvalidCall, "Form already displayed; can't show modally");

    const auto alive = keepAlive();
    load();
    // A Load handler may have unloaded the form, which is then never shown.
    if (!loaded_)
        return;
    runModal(widgetOf<QDialog>(*this), {dialogKind(), caption()},
             {.shown = [this] { guarded([this] { Activate(); }); },
              .answer = [this](const std::string& answer) { takeAnswer(answer); }});
}

void Form::awaitUser()
{
    const auto alive = keepAlive();
    // Stays true if an error cuts the question short, so the form is still unloaded once guarded
    // returns.
    bool dealtWith = true;
    guarded([&] { dealtWith = answerInUsersPlace(widgetOf<QDialog>(*this), {dialogKind(), caption()}, {}); });
    if (dealtWith)
        guarded([this] { unload(); });
}

void Form::hide()
{
    widgetOf(*this).hide();
}

void Form::unload()
{
    const auto alive = keepAlive();
    hide();
    // Clearing the flag first keeps an Unload handler that calls unload from raising the event
    // again.
    if (std::exchange(loaded_, false))
        Unload();
}

} // namespace qpx::forms
