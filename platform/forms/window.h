#pragma once

#include "platform/forms/container.h"

namespace qpx::forms {

/// A window that the user can move, resize and close. Its size is that of its client area. It starts hidden.
class Window : public Container {
public:
    Window(const std::string& caption, Size size);

    std::string caption() const;
    void setCaption(const std::string& caption);

    /// Shows the window and makes it the active one. The focus stays off its controls until someone moves it there.
    void show();
    /// As the close box does.
    void close();
    /// Serves events until the window is closed.
    void waitUntilClosed();

    /// The largest client area that the screen has room for.
    Size largestSize() const;

protected:
    Window(std::unique_ptr<Peer> peer, const std::string& caption, Size size);
};

} // namespace qpx::forms
