/*
 * Runs page code in the JavaScript engine and carries values and errors between it and the
 * platform's objects. wrap() gives an object a script value that owns a Handle, and values_
 * remembers that value so that the object keeps its identity in the script. When the collector
 * takes a value, collected() queues its handle, and releaseCollected() deletes it later, outside
 * the collection. Calls into the script go through bridge.js, whose attempt function returns a
 * thrown value as data.
 */
#include "host/script.h"

#include "host/engine_types.h"
#include "host/handle.h"
#include "host/script_object.h"
#include "platform/system/files.h"

#include <private/qjsvalue_p.h>

#include <iostream>

namespace qpx::host {

namespace {

/// The line of an entry in the engine's stack trace, which reads "function:line:column:file".
QString placeOf(const QString& frame, const std::filesystem::path& file)
{
    return QString::fromStdString(file.string()) + ':' + frame.section(':', 1, 1).remove('-');
}

} // namespace

Script::Script() : memberSpellings_(std::make_unique<MemberSpellings>())
{
    // The bridge comes first, since the prototype for wrapped objects and the border functions are
    // built on it.
    bridge_ = engine_.evaluate(QString::fromStdString(system::readFile(":/bridge.js")), "qrc:/bridge.js");
    nativePrototype_ = bridge_.property("nativePrototype");
    defineBorderFunctions(engine(), bridge_);
}

Script::~Script()
{
    // Components end while the engine is still whole, since they may hold its values.
    while (!values_.empty()) {
        Handle* const handle = handleOf(values_.begin()->second);
        // The entry goes before the release, which may end a component and change the map. For the
        // same reason the loop starts from begin() each time instead of keeping an iterator.
        values_.erase(values_.begin());
        handle->release();
    }
    releaseCollected();
    // Values that the engine still destroys after this have their handles deleted at once, as
    // nobody will empty the queue again.
    ending_ = true;
}

void Script::runFile(const std::filesystem::path& file)
{
    // A path that starts with a colon is a built-in resource, so ":/window.js" is named
    // "qrc:/window.js" to the engine.
    const bool builtIn = file.string().starts_with(':');
    const QString source = QString::fromStdString(system::readFile(file));
    QStringList trace;
    const QJSValue result =
        engine_.evaluate(source, QString::fromStdString((builtIn ? "qrc" : "") + file.string()), 1, &trace);
    // The trace tells a thrown value from an ordinary result, since a script may throw something
    // that is not an error, or end with an error object that it never threw. Syntax errors are
    // recognized by their type.
    if (trace.isEmpty() && result.errorType() != QJSValue::SyntaxError)
        return;
    // While nativeCalls_ is above zero the failure is raised in the engine, where the script can
    // catch it, and is not reported here.
    if (nativeCalls_ > 0)
        engine_.throwError(result);
    else
        reportUncaught(result, placeOf(trace.value(trace.size() - 1), file));
}

QJSValue Script::runCallback(const QJSValue& function, const QJSValueList& arguments)
{
    const QJSValue outcome = bridge_.property("attempt").call(QJSValueList{function} + arguments);
    if (!outcome.hasOwnProperty("thrown"))
        return outcome.property("result");
    // A failed handler does not throw into the native caller: the error is printed, the script is
    // marked as failed and the caller gets null.
    reportUncaught(outcome.property("thrown"));
    return QJSValue::NullValue;
}

void Script::reportUncaught(const QJSValue& thrown, const QString& fallbackPlace)
{
    // Nothing here clears the mark again, and a page stops serving its timeouts once it is set.
    failed_ = true;
    std::cerr << bridge_.property("describeThrown").call({thrown, fallbackPlace}).toString().toStdString() << std::endl;
}

QJSValue Script::callBridge(const char* function, const QJSValueList& arguments)
{
    const QJSValue outcome = bridge_.property("attempt").call(QJSValueList{bridge_.property(function)} + arguments);
    // An attempt fails itself only when the stack is exhausted.
    if (!outcome.isError() && !outcome.hasOwnProperty("thrown"))
        return outcome.property("result");

    const QJSValue error =
        bridge_.property("errorFields").call({outcome.isError() ? outcome : outcome.property("thrown")});
    // If even reading the error's fields fails, there is no room left on the stack, and a fixed
    // error is raised without calling the script again.
    if (error.isError())
        throw Error(ErrorCode::OutOfMemory, "Out of stack space");
    throw Error(error.property("number").toInt(), error.property("source").toString().toStdString(),
                error.property("description").toString().toStdString());
}

QV4::ReturnedValue Script::throwInScript(const std::function<void(const QJSValue& thrown)>& failing)
{
    // The error is taken from the exception being handled, so this has to be called from a catch
    // block.
    const Error error = Error::current();
    QJSValue thrown = engine_.newErrorObject(QJSValue::GenericError, error.what());
    thrown.setProperty("number", error.number());
    thrown.setProperty("source", QString::fromStdString(error.source()));
    thrown.setProperty("description", QString::fromStdString(error.description()));
    // The caller sees the finished error value before it is thrown in the script.
    failing(thrown);
    QV4::Scope scope(&engine());
    const QV4::ScopedValue value(scope, QJSValuePrivate::convertToReturnedValue(&engine(), thrown));
    return engine().throwError(value);
}

void Script::defineGlobal(const std::string& name, const Variant& value)
{
    engine_.globalObject().setProperty(QString::fromStdString(name), toScript(value));
}

ObjectPtr Script::makeRecord(const std::vector<std::pair<std::string, Variant>>& properties)
{
    QJSValue record = engine_.newObject();
    for (const auto& [name, value] : properties)
        record.setProperty(QString::fromStdString(name), toScript(value));
    // The record refers to the script weakly and so does not keep it alive.
    return std::make_shared<ScriptObject>(weak_from_this(), record);
}

std::vector<std::pair<std::string, Variant>> Script::readRecord(const Variant& record)
{
    // Only a script's own object can be read as a record. Its names come from the bridge, and each
    // value is converted on its own.
    const QJSValue object = objectAs<ScriptObject>(record)->value();
    std::vector<std::pair<std::string, Variant>> properties;
    for (const QString& name : callBridge("keys", {object}).toVariant().toStringList())
        properties.emplace_back(name.toStdString(), fromScript(object.property(name)));
    return properties;
}

/// The same object is the same value in the script for as long as the script holds that value. Nothing is null.
QV4::ReturnedValue Script::wrap(const ObjectPtr& object)
{
    // A null object is never stored, so the search finds nothing for it and the next test answers.
    if (const auto known = values_.find(object.get()); known != values_.end())
        return known->second->asReturnedValue();
    if (!object)
        return QV4::Encode::null();
    // A page's own object goes back as itself.
    if (const auto* own = dynamic_cast<const ScriptObject*>(object.get()))
        return QJSValuePrivate::convertToReturnedValue(&engine(), own->value());

    QV4::ExecutionEngine& v4 = engine();
    QV4::Scope scope(&v4);
    // Scoped values are visible to the collector, which may run during the allocations below and
    // would otherwise be free to take them.
    const QV4::ScopedObject prototype(scope, QJSValuePrivate::convertToReturnedValue(&v4, nativePrototype_));
    auto handle = std::make_unique<Handle>(*this, object);
    QV4::ScopedObject value(scope);
    // An object whose default member needs arguments becomes a function object, so that the script
    // can write `fields("SSN")`. Others become plain objects.
    if (handle->indexable()) {
        QV4::Scoped<QV4::InternalClass> kind(scope, v4.internalClasses(QV4::EngineBase::Class_FunctionObject));
        kind = kind->changeVTable(QV4::HostFunction::staticVTable())->changePrototype(prototype->d());
        value = v4.memoryManager->allocObject<QV4::HostFunction>(kind->d(), handle.get());
    } else {
        QV4::Scoped<QV4::InternalClass> kind(scope, v4.internalClasses(QV4::EngineBase::Class_Object));
        kind = kind->changeVTable(QV4::HostObject::staticVTable())->changePrototype(prototype->d());
        value = v4.memoryManager->allocObject<QV4::HostObject>(kind->d(), handle.get());
    }
    static_cast<void>(handle.release()); // The value owns its handle now, until collected() takes it back.
    values_[object.get()] = value->d();
    return value->asReturnedValue();
}

void Script::collected(Handle* handle, const QV4::Heap::Object* value)
{
    if (ending_) {
        delete handle;
        return;
    }
    // A released handle has no object left, and its entry in the map is already gone.
    const auto known = handle->object() ? values_.find(handle->object().get()) : values_.end();
    // The entry is erased only if it still points to this value, so that a newer value for the
    // same object stays known.
    if (known != values_.end() && known->second == value)
        values_.erase(known);
    // Deleting the handle may end its object and run component code, which must not happen in the
    // middle of a collection.
    collected_.push_back(handle);
}

void Script::releaseCollected()
{
    while (!collected_.empty()) {
        // An object that ends may make garbage of its own, which the collector may claim meanwhile.
        for (Handle* handle : std::exchange(collected_, {}))
            delete handle;
    }
}

void Script::collectGarbage()
{
    engine_.collectGarbage();
    // Objects that only the collected values held end here, before the call returns.
    releaseCollected();
}

void Script::release(const Object& object)
{
    if (const auto known = values_.find(&object); known != values_.end()) {
        Handle* const handle = handleOf(known->second);
        // The entry goes first, because the release may end the object whose address is its key.
        // The script's old value remains, but with an empty handle; wrapping the object again
        // makes a new value.
        values_.erase(known);
        handle->release();
    }
}

} // namespace qpx::host
