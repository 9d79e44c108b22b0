#pragma once

#include "platform/automation/variant.h"

#include <functional>
#include <optional>

namespace qpx::forms {

enum class Icon { None, Critical, Exclamation, Information };

/// A modal message box with an OK button. A component that has no title for it gives its library's name.
void showMessage(const std::string& text, const std::string& title, Icon icon = Icon::None);

/// A modal message box with the buttons Yes, the default, and No.
bool askYesNo(const std::string& text, const std::string& title);

/// The common save dialog. `filter` is "Rich Text Format (*.rtf)|*.rtf", and a name without an extension gets
/// `defaultExtension` (".rtf"). The result goes through system::nativePath; there is none if the user cancels.
std::optional<std::string> askSaveFileName(const std::string& filter, const std::string& defaultExtension);

/// The common open dialog, with a filter and a result like those of the save dialog.
std::optional<std::string> askOpenFileName(const std::string& filter);

enum class DialogKind { Message, Open, Save, Print, Form };

/// Something modal that waits for input.
struct Dialog {
    DialogKind kind;
    std::string title;
    std::string text;
};

/// Answers in the user's place, while the dialog is on the screen: with a button's caption, a path or a printer's
/// name, with Null to cancel, or with Empty for no answer. It works a form through user.h, and a form that is still
/// open afterwards is closed.
using DialogHandler = std::function<Variant(const Dialog&)>;

/// Returns the earlier handler. Headless and without an answer, a message takes its default button and is printed, and
/// any other dialog is cancelled.
DialogHandler setDialogHandler(DialogHandler handler);

} // namespace qpx::forms
