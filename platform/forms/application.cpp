#include "platform/forms/application.h"

#include <QApplication>

#include <clocale>

namespace qpx::forms {

struct Application::Toolkit {
    // QApplication keeps references to its arguments.
    char name[4] = "qpx";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    QApplication application{count, arguments};
};

Application::Application(Display display)
{
    if (display == Display::Headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit_ = std::make_unique<Toolkit>();

    // Qt has just adopted the machine's locale, but client and server must agree on how numbers are written.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

Application::~Application() = default;

} // namespace qpx::forms
