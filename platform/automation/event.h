#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qpx::inline automation {

/// A handler's place in an event. Dropping it leaves the handler connected.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

    /// Safe at any time: from inside the handler, and after the event is gone.
    void disconnect()
    {
        if (const auto connected = connected_.lock())
            *connected = false;
    }

private:
    std::weak_ptr<bool> connected_;
};

/// Disconnects when it ends. A listener that the event may outlive holds one.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection other) noexcept
    {
        std::swap(connection_, other.connection_);
        return *this;
    }
    ~ScopedConnection() { connection_.disconnect(); }

private:
    Connection connection_;
};

/// Something that happens to an object. Calling it runs the handlers in the order in which they were connected; a
/// handler writes to a parameter that is declared as a plain reference. Handlers may connect, disconnect, raise the
/// event again or destroy its owner.
template <typename... Parameters>
class Event {
public:
    using Handler = std::function<void(Parameters...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        for (const auto& listener : listeners_)
            listener->connected = false;
    }

    Connection connect(Handler handler)
    {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->connected; });
        const auto& listener = listeners_.emplace_back(new Listener{std::move(handler)});
        return Connection(std::shared_ptr<bool>(listener, &listener->connected));
    }

    void operator()(Parameters... arguments) const
    {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->connected)
                listener->handler(arguments...);
        }
    }

private:
    struct Listener {
        Handler handler;
        bool connected = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace qpx::inline automation
