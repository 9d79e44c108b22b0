#pragma once

#include "platform/automation/object.h"
#include "platform/forms/color.h"
#include "platform/forms/font_object.h"
#include "platform/forms/input.h"
#include "platform/forms/pointer.h"
#include "platform/forms/user_target.h"

namespace qpx::forms {

class Container;
/// A control's widget. qt/peer.h says how the platform builds a control on a widget of its own.
struct Peer;

/// Anything that has a place on a form.
///
/// An event that the user causes is raised under the guard (see `guarded`). One that code causes, say by choosing a
/// list entry, is raised directly, so that a handler's error reaches that code.
class Control : public Object, public UserTarget {
public:
    static constexpr auto interfaceName = "Control";

    ~Control() override;

    /// Name, Left, Top, Width, Height, Visible, Enabled, TabStop, ToolTipText, CausesValidation, MousePointer, Font,
    /// SetFocus, Refresh and the events below.
    const TypeInfo& type() const override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    Container* parent() const { return parent_; }

    /// Inside the parent. Bounds read back as they were set; a negative size is the invalid-property-value error.
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);
    Twips left() const { return bounds_.left; }
    Twips top() const { return bounds_.top; }
    Twips width() const { return bounds_.width; }
    Twips height() const { return bounds_.height; }
    void setLeft(Twips left) { setBounds({left, top(), width(), height()}); }
    void setTop(Twips top) { setBounds({left(), top, width(), height()}); }
    void setWidth(Twips width) { setSize({width, height()}); }
    void setHeight(Twips height) { setSize({width(), height}); }
    void setSize(Size size) { setBounds({left(), top(), size.width, size.height}); }

    /// The control's own setting, whether or not its parent is shown or enabled.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Never null. Changes made to the object show at once.
    const std::shared_ptr<FontObject>& fontObject() const { return font_; }
    /// Nothing is the invalid-property-value error.
    void setFontObject(std::shared_ptr<FontObject> font);
    const Font& font() const { return font_->value(); }
    void setFont(Font font) { font_->setValue(std::move(font)); }

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    Color backColor() const { return backColor_; }
    void setBackColor(Color color);

    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(const std::string& text);
    Pointer mousePointer() const { return pointer_; }
    /// An unknown code is the invalid-property-value error.
    void setMousePointer(Pointer pointer);

    /// Tab visits controls in the order in which they were added.
    bool tabStop() const;
    void setTabStop(bool stop);
    /// Validate is raised only when both the control that the user leaves and the one entered have this set.
    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool causes) { causesValidation_ = causes; }
    /// Whether the focus of the control's window lies on or inside it, even while another window is active.
    bool hasFocus() const;
    /// Raises no Validate. A hidden or disabled control does not take the focus.
    virtual void setFocus();

    /// Paints at once.
    void refresh();

    /// The one place where the platform calls a handler. The control and its parents stay alive meanwhile; an error
    /// stops the handler and is shown to the user. Returns whether the handler ran to its end.
    bool guarded(const std::function<void()>& handler);

    Peer& peer() const { return *peer_; }

    Event<> GotFocus;
    Event<> LostFocus;
    /// The user is about to leave the control. Setting `Cancel` keeps the focus in it.
    Event<bool&> Validate;
    /// KeyCode and Shift. A code of 0 swallows the key.
    Event<std::int16_t&, std::int16_t&> KeyDown;
    Event<std::int16_t&, std::int16_t&> KeyUp;
    /// The character's ANSI code. A handler may change it; 0 swallows it.
    Event<std::int16_t&> KeyPress;

protected:
    explicit Control(std::unique_ptr<Peer> peer, Color backColor = Color::ButtonFace);

    /// The size has changed.
    virtual void resized() {}
    /// The font or a colour has changed. This one hands them to the widget.
    virtual void appearanceChanged();

private:
    friend class Container;

    std::unique_ptr<Peer> peer_;
    Container* parent_ = nullptr;
    std::string name_;
    std::string toolTipText_;
    Rect bounds_;
    std::shared_ptr<FontObject> font_;
    ScopedConnection fontChanges_;
    Color foreColor_ = Color::WindowText;
    Color backColor_;
    Pointer pointer_ = Pointer::Default;
    bool visible_ = true;
    bool enabled_ = true;
    bool causesValidation_ = true;
};

/// A counted reference to a control, for handing it to a page. The control may then outlive its container, so the
/// container holds its own handlers of that control's events as ScopedConnections.
template <std::derived_from<Control> T>
std::shared_ptr<T> share(T& control)
{
    return std::static_pointer_cast<T>(control.shared_from_this());
}

} // namespace qpx::forms
