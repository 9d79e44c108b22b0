#pragma once

#include <memory>

namespace qpx::forms {

enum class Display {
    Screen,
    /// Forms are real but appear nowhere, and nobody is there to answer them.
    Headless,
};

/// The widget toolkit and its event loop. A process has one, and it outlives every form.
class Application {
public:
    explicit Application(Display display);
    ~Application();

    /// That of the process's application.
    static Display display();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

} // namespace qpx::forms
