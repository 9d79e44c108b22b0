#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace qpx::http {

/// Calls back from the event loop whenever a socket can be read or written, as far as it is asked to look for either.
/// Destroying it ends the calls, and is safe from inside one.
class SocketWatch {
public:
    enum Readiness : int { Readable = 1, Writable = 2 };

    /// Looks for nothing until it is asked to.
    SocketWatch(int socket, std::function<void(Readiness)> ready);
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;
    ~SocketWatch();

    void lookFor(bool readable, bool writable);

private:
    struct Calls;
    static QSocketNotifier* notifierFor(int socket, QSocketNotifier::Type type, const std::shared_ptr<Calls>& calls,
                                        Readiness readiness);

    std::shared_ptr<Calls> calls_;
    QSocketNotifier* reading_;
    QSocketNotifier* writing_;
};

} // namespace qpx::http
