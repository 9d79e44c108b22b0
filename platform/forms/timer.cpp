/*
 * Runs on one-shot alarms, each set after the last tick's handlers return.
 */
#include "platform/forms/timer.h"

namespace qpx::forms {

Timer::Timer(Control& owner, system::Milliseconds interval) : owner_(owner), interval_(interval)
{
    if (interval > system::Milliseconds::zero())
        arm();
}

void Timer::arm()
{
    alarm_ = system::clock().setAlarm(interval_, [this] {
        // A handler may destroy the timer. This local pointer tells, without touching the members.
        const std::weak_ptr timerLives = alarm_;
        owner_.guarded([this] { Tick(); });
        if (!timerLives.expired())
            arm();
    });
}

} // namespace qpx::forms
