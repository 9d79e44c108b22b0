#pragma once

#include "host/script.h"
#include "platform/system/clock.h"

#include <map>
#include <set>

namespace qpx::host {

/// One page from its start to its end. The script knows it as `host`, and globals.js builds the browser's names on it.
class Page : public Object {
public:
    /// A page with its globals in place.
    static std::shared_ptr<Page> open();
    /// Ends the script, and with it every object that it holds.
    void close();

    Script& script() { return required(script_); }
    /// The object that controls call back: the window, which also answers for the page's globals.
    const ObjectPtr& window() const { return window_; }

    /// Runs a file, unless it has run before. A relative path starts from the file that is running.
    void include(const std::string& path);
    /// Serves events until none is pending and no timeout is left, or until the script has failed.
    void finishTimeouts();

    const TypeInfo& type() const override;

    /// The page has been sent to another address.
    Event<const std::string&> navigated;
    /// The page is letting go of an object.
    Event<const ObjectPtr&> releasing;

private:
    ObjectPtr location();
    void release(const ObjectPtr& object);
    std::int32_t setTimeout(const Variant& function, std::int32_t delay);

    std::shared_ptr<Script> script_;
    ObjectPtr window_;
    std::filesystem::path folder_;
    std::set<std::filesystem::path> included_;
    std::map<std::int32_t, std::unique_ptr<system::Alarm>> timeouts_;
    std::int32_t lastTimeoutId_ = 0;
};

} // namespace qpx::host
