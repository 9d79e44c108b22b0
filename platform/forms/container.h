#pragma once

#include "platform/forms/control.h"

namespace qpx::forms {

/// A control that holds others. Its font and colours are its own: later changes do not reach its children.
class Container : public Control {
public:
    ~Container() override;

    /// Makes a control that starts with the container's font. It lies over, and in tab order after, the earlier ones.
    ///
    ///     forms::Label& lblSSN = add<forms::Label>("lblSSN", {2400, 720, 405, 240}, "SSN");
    template <std::derived_from<Control> T, typename... Arguments>
    T& add(std::string name, const Rect& bounds, Arguments&&... arguments)
    {
        const auto control = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        control->setName(std::move(name));
        if (control->font() == Font())
            control->setFont(font());
        control->setBounds(bounds);
        insert(control);
        return *control;
    }

    void insert(std::shared_ptr<Control> control);
    void remove(Control& control);
    const std::vector<std::shared_ptr<Control>>& controls() const { return controls_; }

    /// With key preview, the container's key events are raised before those of the control that has the focus.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }

protected:
    explicit Container(std::unique_ptr<Peer> peer);

    void appearanceChanged() override;
    virtual void childResized(Control&) {}

private:
    friend class Control;

    std::vector<std::shared_ptr<Control>> controls_;
    bool keyPreview_ = false;
};

/// A captioned box around a group of controls.
class Frame : public Container {
public:
    explicit Frame(const std::string& caption = {});

protected:
    void appearanceChanged() override;
};

} // namespace qpx::forms
