#pragma once

#include "platform/forms/control.h"

namespace qpx::forms {

/// Keeps a control and all its parents alive while code runs that may release them.
class Lifeline {
public:
    explicit Lifeline(Control& control);

    /// One of them is already being destroyed, so none of their handlers may run.
    bool tooLate() const { return tooLate_; }

private:
    std::vector<ObjectPtr> held_;
    bool tooLate_ = false;
};

} // namespace qpx::forms
