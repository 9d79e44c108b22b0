#include "platform/http/qt/socket_watch.h"

#include <QSocketNotifier>

namespace qpx::http {

struct SocketWatch::Calls {
    std::function<void(Readiness)> ready;
    /// How many calls are under way. Qt must not lose a notifier while it reports through it.
    int underWay = 0;
};

SocketWatch::SocketWatch(int socket, std::function<void(Readiness)> ready)
    : calls_(std::make_shared<Calls>(std::move(ready))),
      reading_(notifierFor(socket, QSocketNotifier::Read, calls_, Readable)),
      writing_(notifierFor(socket, QSocketNotifier::Write, calls_, Writable))
{
}

SocketWatch::~SocketWatch()
{
    for (QSocketNotifier* notifier : {reading_, writing_}) {
        notifier->setEnabled(false);
        QObject::disconnect(notifier, nullptr, nullptr, nullptr);
        if (calls_->underWay)
            notifier->deleteLater();
        else
            delete notifier;
    }
}

void SocketWatch::lookFor(bool readable, bool writable)
{
    reading_->setEnabled(readable);
    writing_->setEnabled(writable);
}

QSocketNotifier* SocketWatch::notifierFor(int socket, QSocketNotifier::Type type, const std::shared_ptr<Calls>& calls,
                                          Readiness readiness)
{
    auto* const notifier = new QSocketNotifier(socket, type);
    notifier->setEnabled(false);
    QObject::connect(notifier, &QSocketNotifier::activated, [calls, readiness] {
        // A copy, since the call may destroy the watch and with it this connection.
        const std::shared_ptr<Calls> kept = calls;
        ++kept->underWay;
        kept->ready(readiness);
        --kept->underWay;
    });
    return notifier;
}

} // namespace qpx::http
