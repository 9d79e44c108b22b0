#pragma once

#include "platform/automation/object.h"

#include <QJSEngine>

#include <array>
#include <filesystem>
#include <unordered_map>

QT_BEGIN_NAMESPACE
namespace QV4 {
struct ExecutionEngine;
struct Value;
using ReturnedValue = quint64;
namespace Heap {
struct Object;
} // namespace Heap
} // namespace QV4
QT_END_NAMESPACE

namespace qpx::host {

class Handle;
class MemberSpellings;

/// The page's JavaScript engine, and the border between its values and ours: engine_types.h has the script's side of
/// our objects, bridge.js the little that is written in script. Make one with std::make_shared.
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
    /// Collects the script's garbage now, and lets go of the objects that only garbage held.
    void collectGarbage();

    QJSValue toScript(const Variant& value);
    /// A ref gives its value.
    Variant fromScript(const QJSValue& value);

    /// Calls one of the functions of bridge.js. What it throws arrives as an Error.
    QJSValue callBridge(const char* function, const QJSValueList& arguments);

    // For border.cpp, which carries the page's reads, writes and calls to our objects.

    QV4::ExecutionEngine& engine() const { return *engine_.handle(); }
    QV4::ReturnedValue toScriptValue(const Variant& value);
    Variant fromScriptValue(const QV4::Value& value);
    /// A script's arguments, with the variables that they refer to.
    class Call {
    public:
        Call(Script& script, const QV4::Value* arguments, int count);
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        std::span<Argument> arguments() { return many_.empty() ? std::span(few_).first(count_) : std::span(many_); }

    private:
        /// Most calls have as few arguments as this, which then take no allocation.
        std::array<Argument, 4> few_;
        std::vector<Argument> many_;
        std::size_t count_;
        std::vector<ObjectPtr> variables_;
    };

    /// Runs native code for the script: an Error that it raises is thrown there, after `failing(thrown)` has seen it.
    /// Defined in border.cpp, the one place that uses it.
    template <typename Action, typename Failing>
    QV4::ReturnedValue border(const Action& action, const Failing& failing);
    template <typename Action>
    QV4::ReturnedValue border(const Action& action)
    {
        return border(action, [](const QJSValue&) {});
    }
    /// The objects that only garbage held are let go of at the next crossing of the border, since the collector itself
    /// must not run our code.
    void releaseCollected();
    /// For the collector, which has claimed the script's value for the handle.
    void collected(Handle* handle, const QV4::Heap::Object* value);
    MemberSpellings& memberSpellings() { return *memberSpellings_; }

private:
    QV4::ReturnedValue wrap(const ObjectPtr& object);
    QV4::ReturnedValue arrayToScript(const Array& array, std::size_t dimension, std::size_t start, std::size_t stride);
    Variant fromScript(const QJSValue& value, int depth);
    Variant fromScriptValue(const QV4::Value& value, int depth);
    Variant fromScriptObject(const QJSValue& value, int depth);
    /// Throws the error that is being handled in the script, after `failing` has seen it.
    QV4::ReturnedValue throwInScript(const std::function<void(const QJSValue& thrown)>& failing);
    void reportUncaught(const QJSValue& thrown, const QString& fallbackPlace = {});

    /// The script's value for each object that it holds, which the collector may claim at any allocation. The engine
    /// ends first, and the values that it ends hand their handles back here.
    std::unordered_map<const Object*, QV4::Heap::Object*> values_;
    std::vector<Handle*> collected_;
    bool ending_ = false;
    QJSEngine engine_;
    std::unique_ptr<MemberSpellings> memberSpellings_;
    QJSValue bridge_;
    QJSValue nativePrototype_;
    int nativeCalls_ = 0;
    bool failed_ = false;
};

} // namespace qpx::host
