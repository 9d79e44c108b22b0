#pragma once

#include "platform/forms/dialogs.h"

class QDialog;

namespace qpx::forms {

struct ModalSteps {
    /// Runs once the dialog is on the screen, before anyone is asked. It may close the dialog.
    std::function<void()> shown;
    /// Acts on the dialog handler's answer and accepts the dialog. If the dialog is still open afterwards, it is
    /// closed.
    std::function<void(const std::string&)> answer;
    /// Runs when headless and without an answer, before the dialog is closed.
    std::function<void()> unanswered;
};

/// Asks the dialog handler. Returns whether the dialog is dealt with, as opposed to being left to a person.
bool answerInUsersPlace(QDialog& widget, const Dialog& dialog, const ModalSteps& steps);

/// Use this in place of QDialog::exec, which would hang when headless. Returns whether the dialog was accepted.
bool runModal(QDialog& widget, const Dialog& dialog, const ModalSteps& steps);

} // namespace qpx::forms
