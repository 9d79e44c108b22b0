#pragma once

#include "platform/forms/control.h"
#include "platform/system/clock.h"

namespace qpx::forms {

/// Ticks for as long as it lives, under its owner's guard. The next interval starts when the handlers have returned,
/// so a tick never comes while an earlier one still shows a form.
class Timer {
public:
    /// The timer is a member of `owner`, or of something that `owner` holds. With an interval of zero it never ticks.
    Timer(Control& owner, system::Milliseconds interval);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Event<> Tick;

private:
    void arm();

    Control& owner_;
    system::Milliseconds interval_;
    std::shared_ptr<system::Alarm> alarm_;
};

} // namespace qpx::forms
