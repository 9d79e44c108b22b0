#include "platform/forms/container.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/peer.h"

#include <QGroupBox>

namespace qpx::forms {

Container::Container(std::unique_ptr<Peer> peer) : Control(std::move(peer))
{
    // Widgets that are not controls, such as a viewer's tool bar, keep the application's look.
    widgetOf(*this).setPalette({});
    widgetOf(*this).setFont({});
}

Container::~Container()
{
    // Otherwise the focus would wander from child to child as they go.
    if (hasFocus())
        widgetOf(*this).window()->focusWidget()->clearFocus();

    // A page may still hold a child, so Qt must not delete its widget with ours.
    for (const auto& control : controls_) {
        widgetOf(*control).setParent(nullptr);
        control->parent_ = nullptr;
    }
}

void Container::insert(std::shared_ptr<Control> control)
{
    if (control->parent_)
        control->parent_->remove(*control);

    QWidget& widget = widgetOf(*control);
    widget.setParent(peer().clientArea ? peer().clientArea : &widgetOf(*this));
    widget.move(toPixels(control->bounds()).topLeft());
    widget.setVisible(control->visible());
    control->parent_ = this;
    controls_.push_back(std::move(control));
}

void Container::remove(Control& control)
{
    const auto alive = control.keepAlive();
    if (control.parent_ == this && control.hasFocus())
        giveFocus(*widgetOf(*this).window());
    // A LostFocus handler may have removed it already.
    if (control.parent_ != this)
        return;

    widgetOf(control).setParent(nullptr);
    control.parent_ = nullptr;
    std::erase(controls_, alive);
}

void Container::appearanceChanged()
{
    widgetOf(*this).update();
}

Frame::Frame(const std::string& caption) : Container(makePeer<QGroupBox>(toQString(caption)))
{
    appearanceChanged();
}

void Frame::appearanceChanged()
{
    widgetOf(*this).setFont(toQFont(font()));
}

} // namespace qpx::forms
