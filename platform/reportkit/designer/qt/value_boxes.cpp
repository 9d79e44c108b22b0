/*
 * Boxes that raise entered once the user has finished with a value, and take values from the
 * program through showValue without raising it. The toolkit's modified flag separates the two:
 * typing sets it, while reporting or showing a value clears it.
 */
#include "platform/reportkit/designer/qt/value_boxes.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QWheelEvent>

namespace qpx::reportkit::designer {

LineBox::LineBox()
{
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isModified())
            return;
        // Cleared before the listeners run, since one that takes the focus away would make
        // editingFinished fire again for the same text.
        setModified(false);
        entered(text());
    });
}

void LineBox::showValue(const QString& text)
{
    if (text == this->text() && !isModified())
        return;
    setText(text);
    setCursorPosition(0);
}

ChoiceBox::ChoiceBox(Typing typing)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    // activated comes only from the user's choice, so filling the list or showing a value does not
    // report anything.
    connect(this, &QComboBox::activated, this, [this] { enter(); });
    if (typing == Typing::Refused)
        return;

    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (isBeingTypedIn())
            enter();
    });
}

void ChoiceBox::enter()
{
    if (isEditable())
        lineEdit()->setModified(false);
    entered(currentText());
}

void ChoiceBox::setChoices(const QStringList& choices)
{
    if (choices == choices_)
        return;
    choices_ = choices;
    clear();
    addItems(choices);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + height());
}

void ChoiceBox::showValue(const QString& text)
{
    if (text == currentText() && !isBeingTypedIn())
        return;
    // An unknown text gives -1 and thus no selection; an editable box shows it all the same
    // through its edit line.
    setCurrentIndex(findText(text));
    if (isEditable()) {
        setEditText(text);
        lineEdit()->setCursorPosition(0);
    }
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // Left to the parent, so that scrolling past a box does not change its value.
    event->ignore();
}

LinesBox::LinesBox()
{
    constexpr int shownLines = 5;
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    setTabStopDistance(fontMetrics().horizontalAdvance("    "));
    setFixedHeight(shownLines * fontMetrics().lineSpacing());
}

void LinesBox::showValue(const QString& text)
{
    // The document's lines end in "\n" alone. Comparing unconverted text would find a difference
    // each time and reset the cursor; focusOutEvent converts back.
    const QString lines = QString(text).replace("\r\n", "\n");
    if (lines != toPlainText())
        setPlainText(lines);
    document()->setModified(false);
}

void LinesBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (!isBeingTypedIn())
        return;
    document()->setModified(false);
    entered(toPlainText().replace('\n', "\r\n"));
}

QStringList fontNames()
{
    static const QStringList names = [] {
        // These come first and are offered even where they are not installed; removeDuplicates
        // keeps the first of equal names.
        QStringList all{"Arial", "Arial Narrow", "Courier New", "Tahoma", "Times New Roman"};
        all += QFontDatabase::families();
        all.removeDuplicates();
        return all;
    }();
    return names;
}

} // namespace qpx::reportkit::designer
