#pragma once

#include "platform/automation/property_bag.h"
#include "platform/forms/container.h"

namespace qpx::forms {

enum class BorderStyle : std::int16_t { None = 0, FixedSingle = 1 };

/// Which of its sides a control can put to use when the host has more or less room than it was designed for.
enum class Stretch { None, Height, Both };

/// The surface of a component that pages embed. The constructor initialises it and the destructor terminates it;
/// in between the host calls `start` once, and `resized` runs on every change of size.
class UserControl : public Container {
public:
    /// For the host. Runs readProperties if there are saved settings and initProperties if not, and then resized.
    void start(std::weak_ptr<Object> pageScript, const PropertyBag* saved = nullptr);
    virtual void writeProperties(PropertyBag&) const {}

    /// The script of the hosting page. Without a page, the object-not-set error.
    ObjectPtr pageScript() const;
    /// The font that the host suggests.
    Font ambientFont() const;

    BorderStyle borderStyle() const { return borderStyle_; }
    /// An unknown code is the invalid-property-value error.
    void setBorderStyle(BorderStyle style);
    Stretch stretch() const { return stretch_; }

    /// Raises GotFocus, and then passes the focus on to the first control unless a handler has placed it.
    void setFocus() override;

    /// The control raises this to tell its container that the property of that name was written.
    Event<const std::string&> PropertyChanged;

protected:
    explicit UserControl(Size designSize, Stretch stretch = Stretch::None);

    virtual void initProperties() {}
    virtual void readProperties(const PropertyBag&) {}

private:
    std::weak_ptr<Object> pageScript_;
    BorderStyle borderStyle_ = BorderStyle::None;
    Stretch stretch_;
};

} // namespace qpx::forms
