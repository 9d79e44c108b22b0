#pragma once

#include "platform/forms/control.h"

#include <QPointer>
#include <QWidget>

// Building a control on a widget of one's own:
//
//     Gauge::Gauge() : Control(makePeer<GaugeWidget>(*this)) {}
//     void Gauge::setLevel(int level) { widgetOf<GaugeWidget>(*this).setLevel(level); }
//     void GaugeWidget::mousePressEvent(QMouseEvent*) { gauge_.guarded([&] { gauge_.Click(); }); }
//
// The widget is made before the control and destroyed after it, so its constructor and destructor must leave the
// control alone. The control's place, visibility, font, pointer, focus, validation and key events need no code. While
// an input event is being delivered to the widget or a child of it, the control stays alive whatever handlers do.

namespace qpx::forms {

struct Peer {
    std::unique_ptr<QWidget> widget;
    /// For a container: the widget that holds its controls, if that is not its own.
    QWidget* clientArea = nullptr;
    /// For the outermost control: the widget of the control inside it that last got GotFocus.
    QPointer<QWidget> focusHolder;
};

template <std::derived_from<QWidget> Widget, typename... Arguments>
std::unique_ptr<Peer> makePeer(Arguments&&... arguments)
{
    return std::make_unique<Peer>(Peer{std::make_unique<Widget>(std::forward<Arguments>(arguments)...)});
}

template <std::derived_from<QWidget> Widget = QWidget>
Widget& widgetOf(const Control& control)
{
    return static_cast<Widget&>(*control.peer().widget);
}

/// The innermost control that the widget belongs to, or a null pointer.
Control* controlOf(const QWidget* widget);

} // namespace qpx::forms
