/*
 * Carries a page's script through its life and offers it the host object. open() creates the
 * script, defines the global and runs globals.js; include() then runs the page's files, and
 * close() takes everything down. Timeouts are alarms kept by id, and they call back into the
 * script when they go off. finishTimeouts() drives the event loop for a page that has no user.
 */
#include "host/page.h"

#include "host/variable.h"
#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/http/page.h"
#include "platform/system/profile.h"

#include <QEventLoop>
#include <QScopedValueRollback>

#include <iostream>

namespace qpx::host {

namespace {

ObjectPtr makeRef(Page&, const std::optional<Variant>& value, const std::optional<std::string>& typeName)
{
    return Variable::make(value.value_or(Variant()), typeName);
}

// The result comes back inside a variable instead of as a bare value.
ObjectPtr callForRef(Page&, const ObjectPtr& object, const std::string& name, Arguments arguments)
{
    return std::make_shared<Variable>(required(object).invoke(name, Access::Read, arguments));
}

void putIndexed(Page&, const ObjectPtr& object, const std::string& name, Arguments arguments)
{
    // An omitted last argument, which is the value to be written, becomes an empty value, so that
    // the write does receive one.
    if (!arguments.empty() && arguments.back().omitted())
        arguments.back().assign({});
    required(object).invoke(name, Access::Write, arguments);
}

} // namespace

const TypeInfo& Page::type() const
{
    // The description is built on the first call and shared by all pages, which is why its
    // functions take the page as a parameter.
    static const auto info =
        describe<Page>("Host")
            .get("profile", [](Page&) { return system::profileFolder().string(); })
            .get("location", &Page::location)
            .set("window", &Page::window_)
            .property(
                "cookie", [](Page&) { return http::page().cookies(); },
                [](Page&, const std::string& text) { http::page().setCookie(text); })
            .method("navigate", [](Page& page, const std::string& target) { page.navigated(target); })
            .method("print", [](Page&, const std::string& line) { std::cout << line << std::endl; })
            .method("createObject", [](Page&, const std::string& progId) { return createObject(progId); })
            .method("release", &Page::release)
            .method("include", &Page::include)
            .method("collectGarbage", [](Page& page) { page.script().collectGarbage(); })
            .method("setTimeout", &Page::setTimeout)
            .method("clearTimeout", [](Page& page, std::int32_t id) { page.timeouts_.erase(id); })
            .method("ref", &makeRef)
            .method("call", &callForRef)
            .method("put", &putIndexed);
    return info;
}

std::shared_ptr<Page> Page::open()
{
    auto page = std::make_shared<Page>();
    page->script_ = std::make_shared<Script>();
    // globals.js builds on host, so the global must be defined before that file runs.
    page->script_->defineGlobal("host", page);
    page->script_->runFile(":/globals.js");
    return page;
}

void Page::close()
{
    // Pending timeouts hold script functions, and the window may be a script object, so both go
    // before the script does.
    timeouts_.clear();
    window_.reset();
    script_.reset();
}

void Page::include(const std::string& path)
{
    // Included from /p/main.js, "lib/../a.js" becomes /p/a.js. Normalizing lets different
    // spellings of one path count as the same file, and an absolute path replaces the folder.
    const auto file = std::filesystem::absolute(folder_ / path).lexically_normal();
    if (!std::filesystem::is_regular_file(file))
        throw Error(ErrorCode::FileNotFound, "File not found: " + file.string());
    // The file is noted before it runs, so two files that include each other do not go round
    // forever.
    if (!included_.insert(file).second)
        return;

    // The page's own folder stays in force for whatever its handlers include later.
    if (folder_.empty())
        folder_ = file.parent_path();
    // The rollback also restores the folder when the file ends with an exception, so the including
    // file's relative paths still work.
    const QScopedValueRollback inFolder(folder_, file.parent_path());
    script().runFile(file);
}

void Page::finishTimeouts()
{
    // A promise's reactions come as events, and may set further timeouts.
    QEventLoop events;
    while (!script().failed() && (events.processEvents() || !timeouts_.empty())) {
        // The second look is needed because the events just served may have removed the last
        // timeout or failed the script. Waiting then could block with nothing left to come.
        if (!timeouts_.empty() && !script().failed())
            events.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

ObjectPtr Page::location()
{
    const http::Url& url = http::page().url();
    return script().makeRecord({
        {"href", url.text()},
        {"protocol", url.scheme + ':'},
        {"host", url.authority()},
        {"hostname", url.host},
        {"port", url.port ? std::to_string(*url.port) : ""},
        {"pathname", url.path},
        {"search", url.query.empty() ? "" : '?' + url.query},
    });
}

void Page::release(const ObjectPtr& object)
{
    if (!object)
        return;
    // Listeners hear of it before the script's hold on the object is dropped.
    releasing(object);
    script().release(*object);
}

std::int32_t Page::setTimeout(const Variant& function, std::int32_t delay)
{
    // Counting up first makes 1 the first id.
    const std::int32_t id = ++lastTimeoutId_;
    timeouts_[id] =
        system::clock().setAlarm(system::Milliseconds(delay), [this, id, callback = script().toScript(function)] {
            timeouts_.erase(id);
            script().runCallback(callback);
        });
    return id;
}

} // namespace qpx::host
