#pragma once

#include "platform/automation/object.h"

#include <QJSValue>

namespace qpx::host {

class Script;

/// The page's hold on one object: what the script's value for it holds on our side. The collector owns that value, and
/// the script lets go of the handle once the value is gone (see Script::wrap).
class Handle {
public:
    Handle(Script& script, ObjectPtr object) : script_(script), object_(std::move(object)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    Script& script() const { return script_; }
    /// Nothing once the page has released it.
    const ObjectPtr& object() const { return object_; }
    /// Lets go of the object and of the page's handlers for its events.
    void release();

    /// "Recordset", as a value that is not the object's own text calls it.
    std::string className() const;
    /// Whether the member is a method, or a property that must be given indexes.
    bool needsCall(std::string_view member) const;
    bool has(std::string_view member) const;
    /// Whether the object is called to read it, as `rs.Fields("SSN")`.
    bool indexable() const { return needsCall(Object::defaultMember); }

    void attachEvent(std::string_view event, const QJSValue& handler);

private:
    Script& script_;
    ObjectPtr object_;
    /// They may outlive this handle: a page goes on listening to an object that only a component still holds.
    std::vector<Connection> connections_;
};

} // namespace qpx::host
