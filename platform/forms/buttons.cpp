/*
 * Wraps Qt's push button, radio button and check box as controls that raise Click. User actions
 * arrive as Qt signals and pass through raiseClick, while choose and setValue change the widget
 * and then raise Click themselves. The widget holds the caption and the state, so nothing here
 * needs to be kept in step with it.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace qpx::forms {

namespace {

// Qt turns on the third state once a box is set to partially checked, and would then cycle through
// it. Here a click on a grey box unchecks it.
class CheckWidget : public QCheckBox {
protected:
    /// Only code makes a box grey.
    void nextCheckState() override { setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked); }
};

void raiseClick(ButtonBase& button)
{
    button.guarded([&] { button.Click(); });
}

} // namespace

ButtonBase::ButtonBase(std::unique_ptr<Peer> peer, const std::string& caption) : Control(std::move(peer))
{
    setCaption(caption);
}

std::string ButtonBase::caption() const
{
    return widgetOf<QAbstractButton>(*this).text().toStdString();
}

void ButtonBase::setCaption(const std::string& caption)
{
    widgetOf<QAbstractButton>(*this).setText(toQString(caption));
}

Button::Button(const std::string& caption, ButtonRole role) : ButtonBase(makePeer<QPushButton>(), caption), role_(role)
{
    auto& widget = widgetOf<QPushButton>(*this);
    widget.setDefault(role == ButtonRole::Default);
    setCausesValidation(role != ButtonRole::Cancel);
    QObject::connect(&widget, &QPushButton::clicked, [this] { raiseClick(*this); });
}

void Button::setPicture(const Picture& picture)
{
    auto& widget = widgetOf<QPushButton>(*this);
    widget.setIcon(QPixmap::fromImage(toQImage(picture)));
    // Without this, the style's icon size would shrink a larger picture.
    widget.setIconSize(toQImage(picture).size());
}

OptionButton::OptionButton(const std::string& caption) : ButtonBase(makePeer<QRadioButton>(), caption)
{
    // Qt also emits toggled for the button that loses the choice, hence the test.
    QObject::connect(&widgetOf<QRadioButton>(*this), &QRadioButton::toggled, [this](bool chosen) {
        if (chosen)
            raiseClick(*this);
    });
}

bool OptionButton::value() const
{
    return widgetOf<QRadioButton>(*this).isChecked();
}

void OptionButton::choose()
{
    if (value())
        return;
    {
        // Blocks toggled, which would raise Click a second time. The block ends before Click, so
        // handlers run with signals working.
        const QSignalBlocker notByTheUser(widgetOf(*this));
        widgetOf<QRadioButton>(*this).setChecked(true);
    }
    Click();
}

CheckBox::CheckBox(const std::string& caption, CheckState value) : ButtonBase(makePeer<CheckWidget>(), caption)
{
    setValue(value);
    QObject::connect(&widgetOf<QCheckBox>(*this), &QCheckBox::clicked, [this] { raiseClick(*this); });
}

CheckState CheckBox::value() const
{
    const Qt::CheckState state = widgetOf<QCheckBox>(*this).checkState();
    if (state == Qt::PartiallyChecked)
        return CheckState::Grayed;
    return state == Qt::Checked ? CheckState::Checked : CheckState::Unchecked;
}

void CheckBox::setValue(CheckState value)
{
    if (value == this->value())
        return;

    auto& widget = widgetOf<QCheckBox>(*this);
    switch (value) {
    case CheckState::Unchecked: widget.setCheckState(Qt::Unchecked); break;
    case CheckState::Checked: widget.setCheckState(Qt::Checked); break;
    case CheckState::Grayed: widget.setCheckState(Qt::PartiallyChecked); break;
    default: throw Error(ErrorCode::InvalidPropertyValue);
    }
    // Qt emits clicked for the user's clicks but not for setCheckState, so Click is raised here.
    // An unknown code has thrown by now.
    Click();
}

} // namespace qpx::forms
