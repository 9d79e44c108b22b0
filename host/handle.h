#pragma once

#ifndef Q_MOC_RUN // Qt 6.4's moc cannot read the standard library's C++20 headers.
#include "platform/automation/object.h"
#endif

#include <QJSValue>
#include <QObject>

namespace qpx::host {

class Script;

/// The page's hold on one object. bridge.js dresses it up as that object, and the script's collector owns it.
/// An error in one of the invokable functions is thrown in the script.
class Handle : public QObject {
    Q_OBJECT

public:
    Handle(Script& script, ObjectPtr object);
    ~Handle() override;

    /// Nothing once the page has released it.
    const ObjectPtr& object() const { return object_; }
    /// Lets go of the object and of the page's handlers for its events.
    void release();
    /// Gives up the object, and leaves the handlers connected.
    ObjectPtr takeObject();

    Q_INVOKABLE QString className() const;
    /// Whether the member is a method, or a property that must be given indexes.
    Q_INVOKABLE bool needsCall(const QString& member) const;
    Q_INVOKABLE bool has(const QString& member) const;
    Q_INVOKABLE QJSValue read(const QString& member, const QJSValue& arguments);
    Q_INVOKABLE void write(const QString& member, const QJSValue& value);
    Q_INVOKABLE void attachEvent(const QString& event, const QJSValue& handler);

private:
    Script& script_;
    ObjectPtr object_;
    /// They may outlive this handle: a page goes on listening to an object that only a component still holds.
    std::vector<Connection> connections_;
};

} // namespace qpx::host
