#pragma once

#include "platform/automation/event.h"
#include "platform/forms/dialogs.h"

namespace qpx::searchui {

/// The title of a box that has none of its own.
constexpr auto libraryName = "QPXSearchUI";

/// Message boxes that the page hears of, so that it knows when the control is waiting for the user.
class Messages {
public:
    Messages(const Event<>& opening, const Event<>& closed) : opening_(opening), closed_(closed) {}

    void show(const std::string& text, const std::string& title = libraryName,
              forms::Icon icon = forms::Icon::None) const;

    /// True for Yes. `settle` is given the answer before the page hears that the box has closed.
    bool ask(const std::string& text, const std::string& title, const std::function<void(bool)>& settle = {}) const;

private:
    const Event<>& opening_;
    const Event<>& closed_;
};

} // namespace qpx::searchui
