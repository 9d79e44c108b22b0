/*
 * Pushes a pointer onto Qt's stack of override cursors and pops the top one on destruction, so
 * nested objects must end in reverse order.
 */
#include "platform/forms/pointer.h"

#include "platform/forms/qt/input_codes.h"

#include <QCursor>
#include <QGuiApplication>

namespace qpx::forms {

ScreenPointer::ScreenPointer(Pointer pointer)
{
    QGuiApplication::setOverrideCursor(toCursorShape(pointer));
}

ScreenPointer::~ScreenPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace qpx::forms
