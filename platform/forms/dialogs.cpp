/*
 * Builds message boxes and file dialogs and runs them through runModal, together with a
 * description of the dialog and callbacks for an answer given in the user's place. For a message,
 * such an answer clicks a real button, so the result is read the same way as after a user's click.
 * For a file dialog the answered path is kept aside and returned if the dialog itself was not
 * accepted.
 */
#include "platform/forms/dialogs.h"

#include "platform/automation/text.h"
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/modal.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>

namespace qpx::forms {

namespace {

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

/// Qt sizes a message box by its text alone, and the window manager would then cut a short message's title.
void makeRoomForTitle(QMessageBox& box)
{
    constexpr int titleBarButtons = 130;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    auto& grid = static_cast<QGridLayout&>(*box.layout());
    // An empty item across all columns of a new last row forces the grid to at least this width: a
    // title of 90 pixels asks for 220. The layout takes ownership of the item. The cast relies on
    // QMessageBox laying itself out in a grid.
    grid.addItem(new QSpacerItem(width, 0), grid.rowCount(), 0, 1, grid.columnCount());
}

/// Returns whether the first button, which is the default one, was pressed. Escape presses the last.
bool runMessageBox(const std::string& message, const std::string& title, Icon icon, const QStringList& captions)
{
    QMessageBox box(toQtIcon(icon), toQString(title), toQString(text::replaceAll(message, "\r\n", "\n")));
    // Otherwise Qt would guess the format, and a message with angle brackets could be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    // The list is still empty for the first caption, which makes that button the accepting one.
    // With a single caption the first button is also the last, so Escape then counts as pressing
    // it.
    for (const QString& caption : captions)
        buttons.append(box.addButton(caption, buttons.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    makeRoomForTitle(box);

    // Ampersands and case are ignored, so "yes" presses "&Yes". A caption that matches no button
    // is an error rather than a silent default.
    const auto press = [&](const std::string& caption) {
        for (QPushButton* button : buttons) {
            if (button->text().remove('&').compare(toQString(caption).remove('&'), Qt::CaseInsensitive) == 0)
                return button->click();
        }
        throw Error(ErrorCode::InvalidCall, "The message \"" + message + "\" has no button \"" + caption + "\"");
    };
    const auto pressDefault = [&] {
        std::cout << '[' << title << "] " << message << std::endl;
        buttons.front()->click();
    };
    runModal(box, {DialogKind::Message, title, message}, {.answer = press, .unanswered = pressDefault});
    return box.clickedButton() == buttons.front();
}

/// "Text (*.txt)|*.txt" holds descriptions and patterns in turn. Qt wants the pattern in brackets at the end.
QStringList nameFilters(const std::string& filter)
{
    const QStringList pieces = toQString(filter).split('|');
    QStringList filters;
    // "Text (*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)": the description is cut at its first
    // " (" and the real patterns follow. A last piece without a partner is dropped.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2)
        filters.append(pieces[i].section(" (", 0, 0) + " (" + QString(pieces[i + 1]).replace(';', ' ') + ")");
    return filters;
}

bool hasExtension(const std::string& path)
{
    // Only a dot after the last separator counts: "a.b/name" has no extension, while "name.rtf"
    // has one.
    const auto last = path.find_last_of("./\\");
    return last != std::string::npos && path[last] == '.';
}

std::optional<std::string> runFileDialog(const Dialog& about, const std::string& defaultExtension)
{
    const bool saving = about.kind == DialogKind::Save;
    QFileDialog dialog(nullptr, toQString(about.title));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(about.text));
    dialog.setDefaultSuffix(toQString(defaultExtension));

    // An answer may be a path on drive c:, which the dialog itself would not find.
    std::optional<std::string> answered;
    // An empty path leaves no answer, which reads as cancelled. "notes" with ".rtf" becomes
    // "notes.rtf"; the open dialog passes an empty extension, so its path stays as given.
    const auto takeAnswer = [&](const std::string& path) {
        if (!path.empty())
            answered = hasExtension(path) ? path : path + defaultExtension;
    };
    if (runModal(dialog, about, {.answer = takeAnswer}))
        return dialog.selectedFiles().value(0).toStdString();
    return answered;
}

} // namespace

void showMessage(const std::string& text, const std::string& title, Icon icon)
{
    runMessageBox(text, title, icon, {"OK"});
}

bool askYesNo(const std::string& text, const std::string& title)
{
    return runMessageBox(text, title, Icon::None, {"&Yes", "&No"});
}

std::optional<std::string> askSaveFileName(const std::string& filter, const std::string& defaultExtension)
{
    return runFileDialog({DialogKind::Save, "Save As", filter}, defaultExtension);
}

std::optional<std::string> askOpenFileName(const std::string& filter)
{
    return runFileDialog({DialogKind::Open, "Open", filter}, "");
}

} // namespace qpx::forms
