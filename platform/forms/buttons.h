#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace qpx::forms {

/// What the three kinds of button share. An "&" in a caption marks the access key.
class ButtonBase : public Control {
public:
    std::string caption() const;
    void setCaption(const std::string& caption);

    Event<> Click;

protected:
    ButtonBase(std::unique_ptr<Peer> peer, const std::string& caption);
};

/// On a form, Enter presses the default button and Escape the cancel button.
enum class ButtonRole { Ordinary, Default, Cancel };

class Button : public ButtonBase {
public:
    explicit Button(const std::string& caption = {}, ButtonRole role = ButtonRole::Ordinary);

    ButtonRole role() const { return role_; }
    /// Shown before the caption. Picture::fromBytes also reads XPM text, which suits a picture kept in the source.
    void setPicture(const Picture& picture);

private:
    ButtonRole role_;
};

/// The option buttons of one container form a group. Click is raised when one becomes chosen, by the user or by code.
class OptionButton : public ButtonBase {
public:
    explicit OptionButton(const std::string& caption = {});

    bool value() const;
    void choose();
};

enum class CheckState : std::int16_t { Unchecked = 0, Checked = 1, Grayed = 2 };

/// Click is raised when the value changes, by the user or by code.
class CheckBox : public ButtonBase {
public:
    explicit CheckBox(const std::string& caption = {}, CheckState value = CheckState::Unchecked);

    CheckState value() const;
    /// An unknown code is the invalid-property-value error.
    void setValue(CheckState value);
};

} // namespace qpx::forms
