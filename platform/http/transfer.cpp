#include "platform/http/transfer.h"

#include "platform/http/internal/exchange_step.h"
#include "platform/http/qt/socket_watch.h"
#include "platform/system/clock.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace qpx::http {

namespace {

class Fetching;

/// libcurl's multi interface, driven by the event loop: it watches the sockets that libcurl names and calls libcurl
/// back at the times that it asks for. It lives for as long as some transfer needs it, and keeps libcurl's connections
/// for that long.
class Driver : public std::enable_shared_from_this<Driver> {
public:
    static std::shared_ptr<Driver> shared()
    {
        static std::weak_ptr<Driver> current;
        auto driver = current.lock();
        if (!driver)
            current = driver = std::make_shared<Driver>();
        return driver;
    }

    // Unlike a new easy handle, a multi handle does not set libcurl up by itself.
    Driver() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr)
    {
        if (!multi_)
            throw Error(ErrorCode::OutOfMemory);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Driver::onSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Driver::onTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { curl_multi_cleanup(multi_); }

    /// libcurl begins with the handle at the next turn of the event loop.
    void attach(CURL* curl)
    {
        if (const CURLMcode code = curl_multi_add_handle(multi_, curl); code != CURLM_OK)
            throw Error(ErrorCode::OutOfMemory, curl_multi_strerror(code));
    }

    /// Closes the handle's connection unless it has finished with it. Harmless for a handle that is not attached.
    void detach(CURL* curl) { curl_multi_remove_handle(multi_, curl); }

private:
    /// Does what libcurl has to do about a socket, or about the time, and then reports what has ended.
    void act(curl_socket_t socket, int readiness) noexcept;
    void reportEnds() noexcept;

    static int onSocket(CURL*, curl_socket_t socket, int what, void* context, void*) noexcept
    {
        auto& self = *static_cast<Driver*>(context);
        try {
            if (what == CURL_POLL_REMOVE) {
                self.watches_.erase(socket);
                return 0;
            }
            auto& watch = self.watches_[socket];
            if (!watch) {
                watch = std::make_unique<SocketWatch>(socket, [&self, socket](SocketWatch::Readiness readiness) {
                    self.act(socket, readiness == SocketWatch::Readable ? CURL_CSELECT_IN : CURL_CSELECT_OUT);
                });
            }
            watch->lookFor(what & CURL_POLL_IN, what & CURL_POLL_OUT);
            return 0;
        } catch (...) {
            return -1;
        }
    }

    static int onTimer(CURLM*, long milliseconds, void* context) noexcept
    {
        auto& self = *static_cast<Driver*>(context);
        try {
            self.timer_.reset();
            if (milliseconds >= 0) {
                self.timer_ = system::clock().setAlarm(system::Milliseconds(milliseconds),
                                                       [&self] { self.act(CURL_SOCKET_TIMEOUT, 0); });
            }
            return 0;
        } catch (...) {
            return -1;
        }
    }

    CURLM* const multi_;
    std::map<curl_socket_t, std::unique_ptr<SocketWatch>> watches_;
    std::unique_ptr<system::Alarm> timer_;
};

/// One fetch, with a handle of its own: a blocking fetch that a page makes meanwhile uses the shared one.
class Fetching : public Transfer {
public:
    Fetching(Message message, const Limits& limits, std::function<void(Outcome)> ended)
        : message_(std::move(message)), limits_(limits), ended_(std::move(ended))
    {
        if (!curl_)
            throw Error(ErrorCode::OutOfMemory);
        sendNext();
    }
    Fetching(const Fetching&) = delete;
    Fetching& operator=(const Fetching&) = delete;
    ~Fetching() override { driver_->detach(curl_.get()); }

    /// libcurl has finished with the current request.
    void exchanged(CURLcode code) noexcept
    {
        driver_->detach(curl_.get());
        std::optional<Outcome> outcome;
        try {
            std::optional<Reply> reply = exchange_->finish(code, message_);
            exchange_.reset();
            if (reply)
                outcome = std::move(*reply);
            else if (++redirects_ > limits_.redirects)
                outcome = internal::endlessRedirects(message_);
            else
                sendNext();
        } catch (const Error& error) {
            outcome = error;
        } catch (const std::bad_alloc&) {
            outcome = Error(ErrorCode::OutOfMemory);
        }
        if (!outcome)
            return;
        // The last thing done here, since it may destroy this transfer.
        const auto ended = std::exchange(ended_, {});
        ended(std::move(*outcome));
    }

private:
    void sendNext()
    {
        exchange_ = internal::prepareExchange(curl_.get(), message_, limits_);
        curl_easy_setopt(curl_.get(), CURLOPT_PRIVATE, this);
        driver_->attach(curl_.get());
    }

    // In this order, so that the exchange resets the handle before it goes, and the handle goes before the driver.
    const std::shared_ptr<Driver> driver_ = Driver::shared();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    Message message_;
    const Limits limits_;
    std::unique_ptr<internal::ExchangeStep> exchange_;
    int redirects_ = 0;
    std::function<void(Outcome)> ended_;
};

void Driver::act(curl_socket_t socket, int readiness) noexcept
{
    // A transfer that ends may release the last hold on this driver.
    const auto alive = shared_from_this();
    int running = 0;
    curl_multi_socket_action(multi_, socket, readiness, &running);
    reportEnds();
}

void Driver::reportEnds() noexcept
{
    // One message at a time: a report may destroy other transfers, and libcurl then drops their messages.
    int waiting = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_, &waiting)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        const CURLcode code = message->data.result;
        Fetching* fetching = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &fetching);
        fetching->exchanged(code);
    }
}

} // namespace

std::unique_ptr<Transfer> startFetch(Message message, const Limits& limits, std::function<void(Outcome)> ended)
{
    return std::make_unique<Fetching>(std::move(message), limits, std::move(ended));
}

} // namespace qpx::http
