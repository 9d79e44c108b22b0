/*
 * Keeps a control's settings beside the Qt widget that its peer owns: setters record a value and
 * pass it on to the widget. Font and colour changes meet in the virtual appearanceChanged(),
 * whether they come from a setter or from the shared font object's Changed event. A map from
 * widgets to controls, filled by the constructor and emptied by the destructor, lets controlOf()
 * find the control behind a widget. Handlers run through guarded(), which turns an exception into
 * a message box titled with the library's name.
 */
#include "platform/forms/control.h"

#include "platform/automation/describe.h"
#include "platform/forms/container.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/lifeline.h"
#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/input_codes.h"
#include "platform/forms/qt/peer.h"

#include <iostream>
#include <unordered_map>

namespace qpx::forms {

namespace {

// Holds plain pointers and owns nothing. As a local static it is built on first use, whichever
// control comes first.
std::unordered_map<const QWidget*, Control*>& controlsByWidget()
{
    static std::unordered_map<const QWidget*, Control*> controls;
    return controls;
}

/// The library of the component that the control is part of: "QPXSearchUI" for "QPXSearchUI.CtlSearch".
std::string libraryName(const Control& control)
{
    std::string name = "Error";
    // The walk goes up to the root and a later match overwrites an earlier one, so the outermost
    // dotted progId wins. "Error" remains if none has a dot.
    for (const Control* link = &control; link; link = link->parent()) {
        const std::string& progId = link->type().progId();
        if (const auto dot = progId.find('.'); dot != std::string::npos)
            name = progId.substr(0, dot);
    }
    return name;
}

void showError(const Control& control, const Error& error) noexcept
{
    // The message box can itself fail, and an exception leaving a noexcept function would end the
    // program. Both errors then go to stderr, the original first.
    try {
        showMessage(error.description(), libraryName(control), Icon::Critical);
    } catch (...) {
        std::cerr << error.description() << '\n' << Error::current().description() << '\n';
    }
}

/// Pages have always had places and sizes as Singles.
auto lengthReader(Twips (Control::*read)() const)
{
    return [read](Control& control) { return static_cast<float>((control.*read)()); };
}

} // namespace

// The search starts at the widget itself and climbs, so a widget nested inside a control's own
// widget leads to the nearest enclosing control. Null in, or no control on the way up, gives null.
Control* controlOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto found = controlsByWidget().find(widget); found != controlsByWidget().end())
            return found->second;
    }
    return nullptr;
}

Control::Control(std::unique_ptr<Peer> peer, Color backColor) : peer_(std::move(peer)), backColor_(backColor)
{
    widgetOf(*this).resize(0, 0);
    // This reaches appearanceChanged() while the derived part does not exist yet, so Control's
    // version runs. A class with its own version calls it again from its constructor, as Frame
    // does.
    setFontObject(std::make_shared<FontObject>());
    controlsByWidget()[peer_->widget.get()] = this;
}

Control::~Control()
{
    // The members are still there in the destructor's body, so the widget's address can serve as
    // the key. A leftover entry would lead controlOf() to a dead control.
    controlsByWidget().erase(peer_->widget.get());
}

const TypeInfo& Control::type() const
{
    // Built once, at the first call, and shared by all controls. Properties go through the
    // setters, so pages meet the same checks as C++ callers; CausesValidation has no widget side
    // and is bound straight to its field.
    static const auto info = describe<Control>("Control")
                                 .get("Name", &Control::name)
                                 .property("Left", lengthReader(&Control::left), &Control::setLeft)
                                 .property("Top", lengthReader(&Control::top), &Control::setTop)
                                 .property("Width", lengthReader(&Control::width), &Control::setWidth)
                                 .property("Height", lengthReader(&Control::height), &Control::setHeight)
                                 .property("Visible", &Control::visible, &Control::setVisible)
                                 .property("Enabled", &Control::enabled, &Control::setEnabled)
                                 .property("TabStop", &Control::tabStop, &Control::setTabStop)
                                 .property("ToolTipText", &Control::toolTipText, &Control::setToolTipText)
                                 .property("CausesValidation", &Control::causesValidation_)
                                 .property("MousePointer", &Control::mousePointer, &Control::setMousePointer)
                                 .get("Font", &Control::fontObject)
                                 .set("Font", &Control::setFontObject)
                                 .method("SetFocus", &Control::setFocus)
                                 .method("Refresh", &Control::refresh)
                                 .event("GotFocus", &Control::GotFocus)
                                 .event("LostFocus", &Control::LostFocus)
                                 .event("Validate", &Control::Validate, {"Cancel"})
                                 .event("KeyDown", &Control::KeyDown, {"KeyCode", "Shift"})
                                 .event("KeyUp", &Control::KeyUp, {"KeyCode", "Shift"})
                                 .event("KeyPress", &Control::KeyPress, {"KeyAscii"});
    return info;
}

void Control::setName(std::string name)
{
    name_ = std::move(name);
    widgetOf(*this).setObjectName(toQString(name_));
}

void Control::setBounds(const Rect& bounds)
{
    // Checked before anything is stored, so a refused call leaves the old bounds in force.
    if (bounds.width < 0 || bounds.height < 0)
        throw Error(ErrorCode::InvalidPropertyValue);

    const Rect before = std::exchange(bounds_, bounds);
    const QRect pixels = toPixels(bounds);
    if (bounds.left != before.left || bounds.top != before.top)
        widgetOf(*this).move(pixels.topLeft());
    // A mere move ends here, without resized() or the parent's childResized().
    if (bounds.size() == before.size())
        return;

    // Both calls below can be overridden and may lead to the control's removal. The lifeline holds
    // it until the end, so that parent_ can still be read after resized().
    const Lifeline lifeline(*this);
    widgetOf(*this).resize(pixels.size());
    resized();
    if (parent_)
        parent_->childResized(*this);
}

void Control::setVisible(bool visible)
{
    // Recorded even without a parent; Container::insert applies it once there is one.
    visible_ = visible;
    // A widget without a parent would open as a window of its own.
    if (parent_)
        widgetOf(*this).setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    // Kept apart from the widget's state, because Qt also reports a widget as disabled when only
    // its parent is.
    enabled_ = enabled;
    widgetOf(*this).setEnabled(enabled);
}

void Control::setFontObject(std::shared_ptr<FontObject> font)
{
    if (!font)
        throw Error(ErrorCode::InvalidPropertyValue);
    font_ = std::move(font);
    // The object may be shared, and then one change restyles each control that follows it. Storing
    // the new connection replaces the one to the earlier object.
    fontChanges_ = font_->Changed.connect([this] { appearanceChanged(); });
    appearanceChanged();
}

void Control::setForeColor(Color color)
{
    foreColor_ = checkedColor(color);
    appearanceChanged();
}

void Control::setBackColor(Color color)
{
    backColor_ = checkedColor(color);
    appearanceChanged();
}

void Control::appearanceChanged()
{
    QWidget& widget = widgetOf(*this);
    QPalette palette = widget.palette();
    // Disabled controls keep their greys.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        // The widget names its own roles, since the palette entry that it paints its text or
        // background with depends on the kind of widget.
        palette.setColor(group, widget.foregroundRole(), toQColor(foreColor_));
        palette.setColor(group, widget.backgroundRole(), toQColor(backColor_));
    }
    widget.setPalette(palette);
    widget.setFont(toQFont(font()));
    widget.update();
}

void Control::setToolTipText(const std::string& text)
{
    toolTipText_ = text;
    // Qt would take anything in angle brackets for markup.
    const QString literal = "<p style='white-space:pre'>" + toQString(text).toHtmlEscaped() + "</p>";
    // An empty text needs an empty string here, because the paragraph tags alone would already
    // count as a tip.
    widgetOf(*this).setToolTip(text.empty() ? QString() : literal);
}

void Control::setMousePointer(Pointer pointer)
{
    if (pointer == Pointer::Default)
        widgetOf(*this).unsetCursor();
    else
        widgetOf(*this).setCursor(toCursorShape(pointer));
    // Stored last, so that a code refused by toCursorShape leaves the earlier pointer on record.
    pointer_ = pointer;
}

bool Control::tabStop() const
{
    // The focus policy is the only record of this setting. StrongFocus contains the TabFocus bit
    // and ClickFocus does not, so a control that Tab skips can still be clicked into.
    return widgetOf(*this).focusPolicy() & Qt::TabFocus;
}

void Control::setTabStop(bool stop)
{
    widgetOf(*this).setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Control::hasFocus() const
{
    return holdsFocus(widgetOf(*this));
}

void Control::setFocus()
{
    QWidget& widget = widgetOf(*this);
    // isVisibleTo() asks whether the widget would show if its window did, so focus can be set
    // before the window opens. A hidden parent in between still rules it out.
    if (widget.isEnabled() && (widget.isWindow() || widget.isVisibleTo(widget.window())))
        giveFocus(widget);
}

void Control::refresh()
{
    widgetOf(*this).repaint();
}

bool Control::guarded(const std::function<void()>& handler)
{
    const Lifeline lifeline(*this);
    // A handler that is not started counts like one that failed: the caller gets false.
    if (lifeline.tooLate())
        return false;
    try {
        handler();
        return true;
    } catch (...) {
        // Error::current() reads the exception being handled, so it has to be called inside the
        // catch block.
        showError(*this, Error::current());
        return false;
    }
}

} // namespace qpx::forms
