#include "platform/forms/timer.h"

namespace qpx::forms {

Timer::Timer(Control& owner, system::Milliseconds interval) : owner_(owner), interval_(interval)
{
    arm();
}

void Timer::arm()
{
    alarm_ = system::clock().setAlarm(interval_, [this] {
        const std::weak_ptr timerLives = alarm_;
        owner_.guarded([this] { Tick(); });
        if (!timerLives.expired())
            arm();
    });
}

} // namespace qpx::forms
