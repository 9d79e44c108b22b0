#include "tests/support/manual_clock.h"

#include <algorithm>

namespace qpx::test {

using system::Milliseconds;

namespace {

struct ManualAlarm : system::Alarm {
    std::shared_ptr<std::function<void()>> ring;
};

} // namespace

ManualClock::ManualClock(const DateParts& start) : real_(system::clock()), start_(Date::from(start))
{
    system::useClock(this);
}

ManualClock::~ManualClock()
{
    system::useClock(nullptr);
}

Date ManualClock::now()
{
    const std::chrono::duration<double, std::chrono::days::period> passed =
        std::chrono::floor<std::chrono::seconds>(uptime_);
    return Date::from(Date{start_.serial + passed.count()}.parts());
}

void ManualClock::sleep(Milliseconds duration)
{
    sleeps_.push_back(duration);
    uptime_ += duration;
}

void ManualClock::wait(Milliseconds duration)
{
    const Milliseconds end = uptime_ + duration;
    while (!alarms_.empty() && alarms_.begin()->first <= end) {
        const auto due = alarms_.extract(alarms_.begin());
        uptime_ = std::max(uptime_, due.key());
        if (const auto ring = due.mapped().lock())
            (*ring)();
    }
    uptime_ = std::max(uptime_, end);
    real_.wait(Milliseconds::zero());
}

std::unique_ptr<system::Alarm> ManualClock::setAlarm(Milliseconds delay, std::function<void()> ring)
{
    auto alarm = std::make_unique<ManualAlarm>();
    alarm->ring = std::make_shared<std::function<void()>>(std::move(ring));
    alarms_.emplace(uptime_ + delay, alarm->ring);
    return alarm;
}

} // namespace qpx::test
