/*
 * Wraps a top-level Qt widget whose title and visibility are read and set directly on the widget,
 * so no copy can fall out of step. Both constructors end in the protected one, which hides the
 * window before giving it a caption and a size.
 */
#include "platform/forms/window.h"

#include "platform/forms/application.h"
#include "platform/forms/qt/windows.h"

#include <QScreen>

namespace qpx::forms {

namespace {

constexpr QSize largestHeadless(4096, 4096);
constexpr QSize roomForFrame(8, 40);

} // namespace

Window::Window(const std::string& caption, Size size) : Window(makePeer<WindowSurface<QWidget>>(), caption, size)
{
    // Qt would otherwise give the focus to the first control.
    widgetOf(*this).setFocus();
}

Window::Window(std::unique_ptr<Peer> peer, const std::string& caption, Size size) : Container(std::move(peer))
{
    setVisible(false);
    setCaption(caption);
    setSize(size);
}

std::string Window::caption() const
{
    return widgetOf(*this).windowTitle().toStdString();
}

void Window::setCaption(const std::string& caption)
{
    widgetOf(*this).setWindowTitle(toQString(caption));
}

void Window::show()
{
    widgetOf(*this).show();
    activate(widgetOf(*this));
}

void Window::close()
{
    widgetOf(*this).close();
}

Size Window::largestSize() const
{
    if (Application::display() == Display::Headless)
        return toTwips(largestHeadless);
    // Sizes here are client areas, so the frame's share comes off: 1920 by 1080 available pixels
    // leave 1912 by 1040.
    return toTwips(widgetOf(*this).screen()->availableSize() - roomForFrame);
}

void Window::waitUntilClosed()
{
    waitUntilHidden(widgetOf(*this));
}

} // namespace qpx::forms
