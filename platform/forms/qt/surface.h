#pragma once

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QPainter>

namespace qpx::forms {

/// The widget of a container. It paints the back colour itself, since children would inherit a palette.
template <std::derived_from<QWidget> Base>
class Surface : public Base {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (const Control* control = controlOf(this))
            QPainter(this).fillRect(this->rect(), toQColor(control->backColor()));
        Base::paintEvent(event);
    }
};

} // namespace qpx::forms
