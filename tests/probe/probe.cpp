// "Test.Probe": a class library through which a page of the tests looks into the host's process.

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QPixmapCache>

#include <malloc.h>

// Present when AddressSanitizer has replaced the C library's allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace qpx::test {

namespace {

/// Has Qt delete what it had put off.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The bytes that have been allocated and not freed.
double heapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes());
    const auto heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// For as long as it lives, the pauses that components make take no time.
class Probe : public Object, private system::Clock {
public:
    Probe()
    {
        system::useClock(this);
        QPixmapCache::setCacheLimit(0); // The style would keep each button that it draws, up to ten megabytes.
    }
    ~Probe() override { system::useClock(nullptr); }

    const TypeInfo& type() const override
    {
        static const auto info =
            describe<Probe>("Test.Probe")
                .method("Settle", [](Probe&) { settle(); })
                .method("HeapInUse", [](Probe&) { return heapInUse(); })
                .method("LiveObjects", [](Probe&) { return static_cast<double>(Object::instances()); });
        return info;
    }

private:
    Date now() override { return real_.now(); }
    system::Milliseconds uptime() override { return real_.uptime(); }
    void sleep(system::Milliseconds) override {}
    void wait(system::Milliseconds) override { real_.wait({}); }
    std::unique_ptr<system::Alarm> setAlarm(system::Milliseconds delay, std::function<void()> ring) override
    {
        return real_.setAlarm(delay, std::move(ring));
    }

    system::Clock& real_ = system::clock();
};

} // namespace

} // namespace qpx::test

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::test::Probe>("Test.Probe");
}
