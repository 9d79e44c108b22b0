/*
 * Supplies the process-wide clock: the real one, built on Qt and the standard library, unless a
 * replacement has been set. Alarms are single-shot timers owned by the object handed out, and
 * waiting runs an event loop that such an alarm ends.
 */
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <thread>
#include <utility>

namespace qpx::system {

namespace {

class TimerAlarm : public Alarm {
public:
    TimerAlarm(Milliseconds delay, std::function<void()> ring) : timer_(new QTimer)
    {
        timer_->setSingleShot(true);
        // Qt's default coarse timers may be off by 5 percent, which is 50 ms in a second.
        timer_->setTimerType(Qt::PreciseTimer);
        // The call runs on a copy of its own, since it may destroy this alarm.
        timer_->callOnTimeout([ring = std::move(ring)]() mutable { std::exchange(ring, {})(); });
        timer_->start(delay);
    }

private:
    std::unique_ptr<QTimer> timer_;
};

class RealClock : public Clock {
public:
    Date now() override
    {
        // Date and time are split from one reading; two readings around midnight could pair the
        // old day with the new time.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate day = now.date();
        const QTime time = now.time();
        return Date::from({day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()});
    }

    Milliseconds uptime() override
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration); }

    void wait(Milliseconds duration) override
    {
        if (duration <= Milliseconds::zero()) {
            QCoreApplication::processEvents();
            return;
        }
        QEventLoop loop;
        const TimerAlarm end(duration, [&] { loop.quit(); });
        // Handlers run inside this loop and may call wait themselves. The outer wait returns only
        // after the inner one, so 100 ms can become 500.
        loop.exec();
    }

    std::unique_ptr<Alarm> setAlarm(Milliseconds delay, std::function<void()> ring) override
    {
        // A negative delay counts as zero, and the call still comes from the event loop, not from
        // within setAlarm.
        return std::make_unique<TimerAlarm>(std::max(delay, Milliseconds::zero()), std::move(ring));
    }
};

// Borrowed, not owned: the caller of useClock must keep the object alive until it is replaced.
Clock* replacementClock = nullptr;

} // namespace

Clock& clock()
{
    static RealClock realClock;
    return replacementClock ? *replacementClock : realClock;
}

void useClock(Clock* replacement)
{
    replacementClock = replacement;
}

} // namespace qpx::system
