#pragma once

#include "platform/system/clock.h"

#include <map>
#include <vector>

namespace qpx::test {

/// The system's clock for as long as it lives. Time passes only when someone sleeps or waits, and takes none.
class ManualClock : public system::Clock {
public:
    explicit ManualClock(const DateParts& start = {2024, 3, 15, 9, 30, 0});
    ~ManualClock() override;

    Date now() override;
    system::Milliseconds uptime() override { return uptime_; }
    void sleep(system::Milliseconds duration) override;
    /// Rings the alarms that fall due, in order.
    void wait(system::Milliseconds duration) override;
    std::unique_ptr<system::Alarm> setAlarm(system::Milliseconds delay, std::function<void()> ring) override;

    /// Every sleep so far.
    const std::vector<system::Milliseconds>& sleeps() const { return sleeps_; }

private:
    system::Clock& real_;
    Date start_;
    system::Milliseconds uptime_{0};
    std::vector<system::Milliseconds> sleeps_;
    std::multimap<system::Milliseconds, std::weak_ptr<std::function<void()>>> alarms_;
};

} // namespace qpx::test
