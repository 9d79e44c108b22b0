#pragma once

#include "platform/automation/object.h"

#include <QJSEngine>

#include <filesystem>
#include <unordered_map>

namespace qpx::host {

class Handle;

/// The page's JavaScript engine, and the border between its values and ours. bridge.js is its other half.
/// Make one with std::make_shared.
class Script : public std::enable_shared_from_this<Script> {
public:
    Script();
    ~Script();

    /// Runs a file in the global scope. What it throws is thrown on to the script that is running, if there is one,
    /// and is otherwise an uncaught error.
    void runFile(const std::filesystem::path& file);

    /// Calls a function of the page from an event or a timeout. What it throws is an uncaught error, and
    /// the result is then null.
    QJSValue runCallback(const QJSValue& function, const QJSValueList& arguments = {});

    /// Whether an uncaught error has been printed.
    bool failed() const { return failed_; }

    void defineGlobal(const std::string& name, const Variant& value);

    /// A new plain script object with these properties.
    ObjectPtr makeRecord(const std::vector<std::pair<std::string, Variant>>& properties);
    /// The properties of a plain script object. Anything else is a type mismatch.
    std::vector<std::pair<std::string, Variant>> readRecord(const Variant& record);

    /// Ends the page's hold on the object, without waiting for the collector.
    void release(const Object& object);

    QJSValue toScript(const Variant& value);
    /// A ref gives its value.
    Variant fromScript(const QJSValue& value);

    /// A script's arguments, with the variables that they refer to.
    struct Call {
        std::vector<Argument> arguments;
        std::vector<ObjectPtr> variables;
    };
    Call toCall(const QJSValue& arguments);

    /// Calls one of the functions of bridge.js. What it throws arrives as an Error.
    QJSValue callBridge(const char* function, const QJSValueList& arguments);

    /// Runs native code for the script: an Error that it raises is thrown there.
    QJSValue throwingInScript(const std::function<QJSValue()>& action);

    /// For a handle that is ending.
    void forget(const Handle& handle);

private:
    QJSValue wrap(const ObjectPtr& object);
    void dropCollectedObjects();
    QJSValue arrayToScript(const Array& array, std::size_t dimension, std::size_t start, std::size_t stride);
    Variant fromScript(const QJSValue& value, int depth);
    void reportUncaught(const QJSValue& thrown, const QString& fallbackPlace = {});

    // The engine ends first, and its handles sign off here as they do.
    std::unordered_map<const Object*, Handle*> handles_;
    QJSEngine engine_;
    QJSValue bridge_;
    /// The number of handles at which to look for collected ones again.
    std::size_t nextSweep_ = 0;
    int nativeCalls_ = 0;
    bool failed_ = false;
};

} // namespace qpx::host
