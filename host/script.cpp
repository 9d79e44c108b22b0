#include "host/script.h"

#include "host/handle.h"
#include "host/script_object.h"
#include "platform/system/files.h"

#include <QScopedValueRollback>

#include <iostream>

namespace qpx::host {

namespace {

/// In new handles.
constexpr std::size_t leastSweepInterval = 64;

/// The line of an entry in the engine's stack trace, which reads "function:line:column:file".
QString placeOf(const QString& frame, const std::filesystem::path& file)
{
    return QString::fromStdString(file.string()) + ':' + frame.section(':', 1, 1).remove('-');
}

} // namespace

Script::Script()
{
    engine_.installExtensions(QJSEngine::GarbageCollectionExtension); // gc()
    bridge_ = engine_.evaluate(QString::fromStdString(system::readFile(":/bridge.js")), "qrc:/bridge.js");
}

Script::~Script()
{
    // Components end while the engine is still whole, since they may hold its values.
    while (!handles_.empty())
        handles_.begin()->second->release();
}

void Script::runFile(const std::filesystem::path& file)
{
    const bool builtIn = file.string().starts_with(':');
    const QString source = QString::fromStdString(system::readFile(file));
    QStringList trace;
    const QJSValue result =
        engine_.evaluate(source, QString::fromStdString((builtIn ? "qrc" : "") + file.string()), 1, &trace);
    if (trace.isEmpty() && result.errorType() != QJSValue::SyntaxError)
        return;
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
    reportUncaught(outcome.property("thrown"));
    return QJSValue::NullValue;
}

void Script::reportUncaught(const QJSValue& thrown, const QString& fallbackPlace)
{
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
    if (error.isError())
        throw Error(ErrorCode::OutOfMemory, "Out of stack space");
    throw Error(error.property("number").toInt(), error.property("source").toString().toStdString(),
                error.property("description").toString().toStdString());
}

QJSValue Script::throwingInScript(const std::function<QJSValue()>& action)
{
    const QScopedValueRollback depth(nativeCalls_, nativeCalls_ + 1);
    try {
        return action();
    } catch (...) {
        const Error error = Error::current();
        QJSValue thrown = engine_.newErrorObject(QJSValue::GenericError, error.what());
        thrown.setProperty("number", error.number());
        thrown.setProperty("source", QString::fromStdString(error.source()));
        thrown.setProperty("description", QString::fromStdString(error.description()));
        engine_.throwError(thrown);
        return {};
    }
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
    return std::make_shared<ScriptObject>(weak_from_this(), record);
}

std::vector<std::pair<std::string, Variant>> Script::readRecord(const Variant& record)
{
    const QJSValue object = objectAs<ScriptObject>(record)->value();
    std::vector<std::pair<std::string, Variant>> properties;
    for (const QString& name : callBridge("keys", {object}).toVariant().toStringList())
        properties.emplace_back(name.toStdString(), fromScript(object.property(name)));
    return properties;
}

QJSValue Script::wrap(const ObjectPtr& object)
{
    // The same object is the same value in the script, unless the collector has already claimed that value.
    if (const auto known = handles_.find(object.get()); known != handles_.end()) {
        if (const QJSValue handle = engine_.newQObject(known->second); handle.isObject())
            return handle.property("proxy");
        known->second->takeObject();
    }
    if (handles_.size() >= nextSweep_)
        dropCollectedObjects();
    auto* handle = new Handle(*this, object);
    handles_[object.get()] = handle;
    return callBridge("wrap", {engine_.newQObject(handle)});
}

/// The collector leaves it to the event loop to delete a handle, and a script may run for long without one. Every reply
/// and every document that it had touched would stay in memory until then.
void Script::dropCollectedObjects()
{
    std::vector<Handle*> collected;
    for (const auto& [object, handle] : handles_) {
        if (!engine_.newQObject(handle).isObject())
            collected.push_back(handle);
    }
    // The objects end only when the table is in order again.
    std::vector<ObjectPtr> ending;
    for (Handle* handle : collected)
        ending.push_back(handle->takeObject());
    nextSweep_ = handles_.size() + std::max(handles_.size() / 4, leastSweepInterval);
}

void Script::release(const Object& object)
{
    if (const auto known = handles_.find(&object); known != handles_.end())
        known->second->release();
}

void Script::forget(const Handle& handle)
{
    if (const auto known = handles_.find(handle.object().get()); known != handles_.end() && known->second == &handle)
        handles_.erase(known);
}

} // namespace qpx::host
