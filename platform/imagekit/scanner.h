#pragma once

#include "platform/imagekit/raster.h"
#include "platform/imagekit/result.h"

namespace qpx::imagekit {

namespace sane {
class Session;
}

/// Scans with the user's scanner. The chosen scanner and its last settings are kept in the user's registry.
class Scanner : public Object {
public:
    static constexpr auto interfaceName = "Scanner";
    static constexpr auto progId = "QPXImageKit.Scanner";

    const TypeInfo& type() const override;

    /// Fails if there is no scanner.
    Result StartSession();
    /// Lets the user choose among the scanners. Cancelling is no failure.
    Result SelectSource();
    /// Scans the flatbed, or every sheet in the feeder. Cancelling the source's dialog is no failure.
    Result Acquire(bool showDialog);
    /// Called from PageAcquired, it stops the scan after that page.
    void EndSession();

    /// Whether a failure is raised as an Error whose number is the Result, or returned.
    bool RaiseErrors = false;
    /// PageAcquired is raised only while this is on.
    bool RaiseEvents = false;

    /// The handle is good until the handler returns.
    Event<BitmapHandle> PageAcquired;

private:
    Result attempt(const std::function<void()>& operation);
    std::shared_ptr<sane::Session> session() const;
    void scan(bool showDialog);

    std::shared_ptr<sane::Session> session_;
};

} // namespace qpx::imagekit
