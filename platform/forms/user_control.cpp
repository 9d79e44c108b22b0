/*
 * Runs an embedded control from the host's first call to the handling of focus. A private widget
 * paints the border and turns clicks on the bare surface into setFocus, which may hand the focus
 * on to a child. The page's script is held weakly, so each use has to lock it again and can fail
 * once the page is gone.
 */
#include "platform/forms/user_control.h"

#include "platform/automation/type_info.h"
#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/surface.h"

namespace qpx::forms {

namespace {

class UserSurface : public Surface<QWidget> {
public:
    explicit UserSurface(UserControl& control) : control_(control) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Surface::paintEvent(event);
        if (control_.borderStyle() == BorderStyle::FixedSingle) {
            QPainter painter(this);
            painter.setPen(toQColor(Color::GrayText));
            // The half-pixel inset centres the line inside the widget: at a width of 100 the sides
            // lie at 0.5 and 99.5.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

    void mousePressEvent(QMouseEvent*) override
    {
        if (!control_.hasFocus() && mayMoveFocusTo(*this))
            control_.setFocus();
    }

private:
    UserControl& control_;
};

} // namespace

UserControl::UserControl(Size designSize, Stretch stretch) : Container(makePeer<UserSurface>(*this)), stretch_(stretch)
{
    setSize(designSize);
}

void UserControl::start(std::weak_ptr<Object> pageScript, const PropertyBag* saved)
{
    pageScript_ = std::move(pageScript);
    if (name().empty())
        setName(type().className());
    if (saved)
        readProperties(*saved);
    else
        initProperties();
    // The constructor's setSize ran before any derived part existed; here the control can lay
    // itself out with its properties loaded.
    resized();
}

ObjectPtr UserControl::pageScript() const
{
    ObjectPtr script = pageScript_.lock();
    if (!script)
        throw Error(ErrorCode::ObjectNotSet);
    return script;
}

Font UserControl::ambientFont() const
{
    return parent() ? parent()->font() : Font();
}

void UserControl::setBorderStyle(BorderStyle style)
{
    if (style != BorderStyle::None && style != BorderStyle::FixedSingle)
        throw Error(ErrorCode::InvalidPropertyValue);
    borderStyle_ = style;
    appearanceChanged();
}

void UserControl::setFocus()
{
    // Handlers run during the focus change and may release the control, which is still used below.
    const auto alive = keepAlive();
    Container::setFocus();

    QWidget& surface = widgetOf(*this);
    // If a handler has moved the focus elsewhere, that choice stands.
    if (surface.window()->focusWidget() != &surface)
        return;
    for (QWidget* child : surface.findChildren<QWidget*>()) {
        if (isTabStop(*child))
            return giveFocus(*child);
    }
}

} // namespace qpx::forms
