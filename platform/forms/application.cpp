#include "platform/forms/application.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/input_router.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include <clocale>

namespace qpx::forms {

namespace {

Display currentDisplay = Display::Headless;
QtMessageHandler defaultMessageHandler = nullptr;

class RoutingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType() || !isRouted(*event))
            return QApplication::notify(receiver, event);
        return route(static_cast<QWidget&>(*receiver), *event,
                     [&](QEvent& delivered) { return QApplication::notify(receiver, &delivered); });
    }
};

/// Fusion, with lists that drop down below their boxes, and check boxes as narrow as forms are laid out for.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: return false;
        // Scrolling a page must not change an entry that happens to pass under the pointer.
        case SH_ComboBox_AllowWheelScrolling: return widget && widget->hasFocus();
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing: return 2;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

/// The offscreen plugin complains each time that it is asked for something that only a screen could do, and
/// Qt misses the desktop session.
void dropIdleComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        defaultMessageHandler(type, context, message);
}

/// Components mix system colours with fixed ones, so the look cannot follow the desktop's theme.
void useOwnLook()
{
    QPalette palette(toQColor(Color::ButtonFace), toQColor(Color::ButtonFace));
    palette.setColor(QPalette::Base, toQColor(Color::WindowBackground));
    palette.setColor(QPalette::Highlight, toQColor(Color::Highlight));
    palette.setColor(QPalette::HighlightedText, toQColor(Color::HighlightText));
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(Color::ButtonFace));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(Color::ButtonShadow));

    QApplication::setStyle(new Style);
    QApplication::setPalette(palette);
    QApplication::setFont(toQFont({.size = 9}));
}

} // namespace

struct Application::Toolkit {
    // QApplication keeps references to its arguments.
    char name[4] = "qpx";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    RoutingApplication application{count, arguments};
};

Application::Application(Display display)
{
    currentDisplay = display;
    if (display == Display::Headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(dropIdleComplaints);
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    toolkit_ = std::make_unique<Toolkit>();
    QApplication::setQuitOnLastWindowClosed(false);
    useOwnLook();

    // Qt has just adopted the machine's locale, but client and server must agree on how numbers are written.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

Application::~Application() = default;

Display Application::display()
{
    return currentDisplay;
}

} // namespace qpx::forms
