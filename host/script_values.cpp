/*
 * Converts values in both directions between Variant and the engine. Going out, toScriptValue
 * chooses by subtype and arrayToScript builds nested arrays. Coming in, fromScriptValue sorts out
 * plain values and our own handles, and leaves dates, arrays, buffers and other objects to
 * fromScriptObject. Both directions recurse for the elements of arrays, and the incoming one
 * carries a depth to bound that. Call converts a whole argument list, and passes a variable by
 * reference where fromScriptValue would give its value.
 */
#include "host/engine_types.h"
#include "host/handle.h"
#include "host/script.h"
#include "host/script_object.h"
#include "host/script_text.h"
#include "host/variable.h"

#include <private/qjsvalue_p.h>
#include <private/qv4string_p.h>

#include <cmath>

// The half of Script that carries values across the border.

namespace qpx::host {

namespace {

/// Stops an array that holds itself.
constexpr int maxArrayDepth = 64;

// Script has one number type, so whole numbers in range are narrowed here: 3.0 becomes the integer
// 3, while 3000000000 and 0.5 stay doubles. NaN and the infinities raise Overflow.
Variant numberFromScript(double number)
{
    if (!std::isfinite(number))
        throw Error(ErrorCode::Overflow);
    if (number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX)
        return static_cast<std::int32_t>(number);
    return number;
}

std::shared_ptr<Variable> variableOf(const Handle* handle)
{
    return handle ? std::dynamic_pointer_cast<Variable>(handle->object()) : nullptr;
}

} // namespace

QV4::ReturnedValue Script::toScriptValue(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return QV4::Encode::undefined();
    case Variant::Type::Null: return QV4::Encode::null();
    case Variant::Type::Boolean: return QV4::Encode(toBoolean(value));
    case Variant::Type::String: return engine().newString(scriptStringOf(*value.getIf<std::string>()))->asReturnedValue();
    case Variant::Type::Array: return arrayToScript(value.array(), 0, 0, 1);
    case Variant::Type::Date: {
        // As `new Date(year, month - 1, day, hour, minute, second)` takes them: in local time, as the page's clock.
        const DateParts parts = toDate(value).parts();
        const QV4::Value fields[] = {
            QV4::Value::fromInt32(parts.year),   QV4::Value::fromInt32(parts.month - 1),
            QV4::Value::fromInt32(parts.day),    QV4::Value::fromInt32(parts.hour),
            QV4::Value::fromInt32(parts.minute), QV4::Value::fromInt32(parts.second),
        };
        return engine().dateCtor()->callAsConstructor(fields, std::size(fields));
    }
    case Variant::Type::Object: return wrap(toObject(value));
    default: return QV4::Encode(toDouble(value));
    }
}

QJSValue Script::toScript(const Variant& value)
{
    // The scope keeps the new value from the collector until the QJSValue holds it.
    QV4::Scope scope(&engine());
    const QV4::ScopedValue converted(scope, toScriptValue(value));
    return QJSValuePrivate::fromReturnedValue(converted->asReturnedValue());
}

/// Several dimensions become arrays of arrays, the first dimension outermost.
QV4::ReturnedValue Script::arrayToScript(const Array& array, std::size_t dimension, std::size_t start,
                                         std::size_t stride)
{
    if (const Bytes* bytes = array.bytes()) {
        const QJSValue buffer = engine_.toScriptValue(
            QByteArray(reinterpret_cast<const char*>(bytes->data()), std::ssize(*bytes)));
        return QJSValuePrivate::convertToReturnedValue(&engine(), callBridge("makeBytes", {buffer}));
    }

    // An array without dimensions has no bounds to read, and becomes an empty script array.
    const auto count = array.rank() == 0 ? 0 : static_cast<quint32>(array.bounds()[dimension].count());
    const bool innermost = dimension + 1 == array.rank();
    // Converting an element allocates, and the collector may then run; the scope keeps the
    // unfinished array and the current element from it.
    QV4::Scope scope(&engine());
    QV4::ScopedArrayObject result(scope, engine().newArrayObject(count));
    QV4::ScopedValue element(scope);
    for (quint32 i = 0; i < count; ++i) {
        // The first dimension varies fastest in the flat storage. With 2 by 3 elements, index (1,
        // 2) goes to position 1 in the outer call, which passes on the stride 2, and then to 1 + 2
        // * 2 = 5.
        const std::size_t position = start + i * stride;
        element = innermost ? toScriptValue(array.at(position))
                            : arrayToScript(array, dimension + 1, position, stride * count);
        result->put(i, element);
    }
    return result->asReturnedValue();
}

Variant Script::fromScript(const QJSValue& value)
{
    return fromScript(value, 0);
}

Variant Script::fromScript(const QJSValue& value, int depth)
{
    QV4::Scope scope(&engine());
    const QV4::ScopedValue converted(scope, QJSValuePrivate::convertToReturnedValue(&engine(), value));
    return fromScriptValue(converted, depth);
}

Variant Script::fromScriptValue(const QV4::Value& value)
{
    return fromScriptValue(value, 0);
}

Variant Script::fromScriptValue(const QV4::Value& value, int depth)
{
    if (value.isUndefined())
        return {};
    if (value.isNull())
        return Null{};
    if (value.isBoolean())
        return value.booleanValue();
    if (value.isInteger())
        return value.integerValue();
    if (value.isNumber())
        return numberFromScript(value.asDouble());
    if (const QV4::String* text = value.stringValue())
        return utf8Of(text->toQString());
    // This comes before the test for objects, since one of ours would otherwise be wrapped as an
    // object of the page.
    if (const Handle* handle = handleOf(value)) {
        if (const auto variable = variableOf(handle))
            return variable->value;
        return handle->object();
    }
    // What is left that is not an object, such as a symbol, arrives as its text.
    if (!value.isObject())
        return utf8Of(value.toQStringNoThrow());
    return fromScriptObject(QJSValuePrivate::fromReturnedValue(value.asReturnedValue()), depth);
}

/// What is neither a plain value nor one of ours.
Variant Script::fromScriptObject(const QJSValue& value, int depth)
{
    if (value.isDate()) {
        const QJSValue parts = callBridge("dateParts", {value});
        const auto part = [&](quint32 index) { return parts.property(index).toInt(); };
        return Date::from({part(0), part(1), part(2), part(3), part(4), part(5)});
    }
    if (value.isArray()) {
        const quint32 count = value.property("length").toUInt();
        // Checked before any element is read: an array that holds itself ends in an error at depth
        // 64, and an excessive length, which a script can set without storing elements, costs no
        // loop.
        if (depth == maxArrayDepth || count > Array::maxElements)
            throw Error(ErrorCode::OutOfMemory);
        std::vector<Variant> elements;
        for (quint32 i = 0; i < count; ++i)
            elements.push_back(fromScript(value.property(i), depth + 1));
        return elements;
    }
    if (const QJSValue buffer = callBridge("bufferOf", {value}); buffer.isObject()) {
        const QByteArray bytes = buffer.toVariant().toByteArray();
        return Bytes(bytes.begin(), bytes.end());
    }
    // The script is passed weakly, so that a component holding this object does not keep the
    // engine alive.
    return std::make_shared<ScriptObject>(weak_from_this(), value);
}

Script::Call::Call(Script& script, const QV4::Value* arguments, int count) : count_(count)
{
    if (count_ > few_.size())
        many_.resize(count_);
    // Taken after the resize, which would leave an earlier span pointing at the wrong storage.
    const std::span<Argument> taken = this->arguments();
    for (std::size_t i = 0; i < count_; ++i) {
        const QV4::Value& value = arguments[i];
        if (const auto variable = variableOf(handleOf(value))) {
            taken[i] = inOut(variable->value);
            // The argument refers to the variable's own value, so the variable is held for as long
            // as the Call, even if the script lets go of it meanwhile.
            variables_.push_back(variable);
        } else if (!value.isUndefined()) {
            // For undefined nothing is assigned, and the argument stays as it was constructed.
            taken[i] = script.fromScriptValue(value);
        }
    }
}

} // namespace qpx::host
