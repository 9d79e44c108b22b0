#pragma once

#include "platform/automation/date.h"

#include <chrono>
#include <functional>
#include <memory>

namespace qpx::system {

using Milliseconds = std::chrono::milliseconds;

/// A call that is waiting for its time. Destroying it cancels the call, and is safe from inside the call.
class Alarm {
public:
    virtual ~Alarm() = default;
};

/// All time in the system comes from here, so that a test can put a clock of its own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual Date now() = 0;
    /// Time since some fixed moment. It never jumps.
    virtual Milliseconds uptime() = 0;
    /// Blocks the thread: nothing else runs meanwhile.
    virtual void sleep(Milliseconds duration) = 0;
    /// Lets this much time pass while input, painting and alarms are served. Zero serves only what is pending.
    virtual void wait(Milliseconds duration) = 0;
    /// Calls `ring` once from the event loop, after `delay`. It must not throw.
    [[nodiscard]] virtual std::unique_ptr<Alarm> setAlarm(Milliseconds delay, std::function<void()> ring) = 0;
};

Clock& clock();

/// Replaces the clock. A null pointer brings the real one back.
void useClock(Clock* replacement);

} // namespace qpx::system
