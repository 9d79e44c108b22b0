/*
 * Passes plain text between UTF-8 strings and Qt's clipboard, which needs a QGuiApplication to
 * exist before any call.
 */
#include "platform/forms/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qpx::forms::clipboard {

std::string text()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void setText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void clear()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace qpx::forms::clipboard
