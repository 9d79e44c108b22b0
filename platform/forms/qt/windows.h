#pragma once

#include "platform/forms/qt/surface.h"

#include <vector>

namespace qpx::forms {

/// The windows on the screen, without pop-up lists and menus. The one that takes the user's input comes first.
std::vector<QWidget*> windowsFromTop();

/// Makes the window the active one at once, without waiting for a window manager to agree.
void activate(QWidget& window);

/// Serves events meanwhile.
void waitUntilHidden(const QWidget& window);

/// The widget of a Window, which keeps the control in step with what the user does to it.
template <std::derived_from<QWidget> Base>
class WindowSurface : public Surface<Base> {
public:
    void setVisible(bool visible) override
    {
        if (Control* control = controlOf(this))
            control->setVisible(visible);
        Base::setVisible(visible);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        Control* control = controlOf(this);
        if (control && toPixels(control->bounds().size()) != this->size())
            control->guarded([&] { control->setSize(toTwips(this->size())); });
    }
};

} // namespace qpx::forms
