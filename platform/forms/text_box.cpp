/*
 * Puts a QLineEdit behind the control. The text lives in the widget alone, so reading and setting
 * it go straight there.
 */
#include "platform/forms/text_box.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/input_codes.h"
#include "platform/forms/qt/peer.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace qpx::forms {

namespace {

class TextWidget : public QLineEdit {
public:
    // The box is still being constructed here, so the reference is stored and not used.
    explicit TextWidget(TextBox& box) : box_(box)
    {
        setBackgroundRole(QPalette::Base);
        setForegroundRole(QPalette::Text);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The line edit handles the press first, so MouseDown handlers find the cursor already
        // moved.
        QLineEdit::mousePressEvent(event);
        box_.guarded(
            [&] { box_.MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), toTwips(event->pos())); });
    }

private:
    TextBox& box_;
};

} // namespace

TextBox::TextBox(const std::string& text) : Control(makePeer<TextWidget>(*this), Color::WindowBackground)
{
    setText(text);
}

std::string TextBox::text() const
{
    return widgetOf<QLineEdit>(*this).text().toStdString();
}

void TextBox::setText(const std::string& text)
{
    auto& widget = widgetOf<QLineEdit>(*this);
    widget.setText(toQString(text));
    // Setting text leaves the cursor at the end. Without the focus, a long text should show its
    // beginning.
    if (!hasFocus())
        widget.setCursorPosition(0);
}

void TextBox::setMaxLength(int length)
{
    widgetOf<QLineEdit>(*this).setMaxLength(length);
}

void TextBox::selectAll()
{
    widgetOf<QLineEdit>(*this).selectAll();
}

} // namespace qpx::forms
