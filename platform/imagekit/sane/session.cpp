/*
 * Starts SANE for the first holder of a session, lists the scanners once, and shuts SANE down when
 * the last holder lets go.
 */
#include "platform/imagekit/sane/session.h"

#include <sane/sane.h>

namespace qpx::imagekit::sane {

Error failure(Result result, const std::string& description)
{
    return {static_cast<std::int32_t>(result), failureSource, description};
}

std::shared_ptr<Session> Session::open()
{
    // Weak, so that it does not keep SANE loaded by itself.
    static std::weak_ptr<Session> shared;
    auto session = shared.lock();
    if (!session) {
        session.reset(new Session);
        shared = session;
    }
    // The list is also empty when SANE failed to start. Throwing drops the new session, so the
    // next call looks again.
    if (session->sources_.empty())
        throw failure(Result::NoScanner, "No scanner was found");
    return session;
}

Session::Session()
{
    const SANE_Device** devices = nullptr;
    if (sane_init(nullptr, nullptr) != SANE_STATUS_GOOD || sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD)
        return;
    for (; *devices; ++devices) {
        const SANE_Device& device = **devices;
        sources_.push_back({device.name, std::string(device.vendor) + " " + device.model + " (" + device.name + ")"});
    }
}

Session::~Session()
{
    sane_exit();
}

} // namespace qpx::imagekit::sane
