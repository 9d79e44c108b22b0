#pragma once

#include "platform/forms/control.h"

namespace qpx::forms {

/// The first three keep the text at the top.
enum class Alignment { Left, Right, Centre, LeftMiddle };

/// Plain text that wraps if there is room for a second line. Its parent shows through until it gets a back colour.
class Label : public Control {
public:
    explicit Label(const std::string& caption = {}, Alignment alignment = Alignment::Left);

    std::string caption() const;
    void setCaption(const std::string& caption);

    /// The width that the caption needs on one line.
    Twips captionWidth() const;

    Event<> Click;

protected:
    void resized() override;
    void appearanceChanged() override;
};

/// A rectangle's outline. Add it before the controls that it surrounds.
class Shape : public Control {
public:
    Shape();
};

} // namespace qpx::forms
