/*
 * Ranks the windows on the screen by their claim to the user's input, and activates them or waits
 * for them to go.
 */
#include "platform/forms/qt/windows.h"

#include <QApplication>

#include <algorithm>

namespace qpx::forms {

std::vector<QWidget*> windowsFromTop()
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            windows.push_back(window);
    }
    // Tuples compare from the left and `greater` puts true first: the active modal widget leads,
    // then other modal windows, then the active one.
    std::ranges::sort(windows, std::greater(), [](const QWidget* window) {
        return std::tuple(window == QApplication::activeModalWidget(), window->isModal(), window->isActiveWindow());
    });
    return windows;
}

void activate(QWidget& window)
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
}

void waitUntilHidden(const QWidget& window)
{
    while (window.isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace qpx::forms
