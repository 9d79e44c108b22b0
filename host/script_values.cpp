#include "host/handle.h"
#include "host/script.h"
#include "host/script_object.h"
#include "host/script_text.h"
#include "host/variable.h"

#include <cmath>

// The half of Script that carries values across the border.

namespace qpx::host {

namespace {

/// Stops an array that holds itself.
constexpr int maxArrayDepth = 64;

Variant numberFromScript(double number)
{
    if (!std::isfinite(number))
        throw Error(ErrorCode::Overflow);
    if (number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX)
        return static_cast<std::int32_t>(number);
    return number;
}

const Handle* handleOf(const QJSValue& value)
{
    return value.isObject() ? qobject_cast<Handle*>(value.property("__handle").toQObject()) : nullptr;
}

std::shared_ptr<Variable> variableOf(const QJSValue& value)
{
    const Handle* handle = handleOf(value);
    return handle ? std::dynamic_pointer_cast<Variable>(handle->object()) : nullptr;
}

} // namespace

QJSValue Script::toScript(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return QJSValue::UndefinedValue;
    case Variant::Type::Null: return QJSValue::NullValue;
    case Variant::Type::Boolean: return toBoolean(value);
    case Variant::Type::String: return scriptStringOf(*value.getIf<std::string>());
    case Variant::Type::Array: return arrayToScript(value.array(), 0, 0, 1);
    case Variant::Type::Date: {
        const DateParts parts = toDate(value).parts();
        return callBridge("makeDate", {parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second});
    }
    case Variant::Type::Object: {
        const ObjectPtr object = toObject(value);
        if (const auto* own = dynamic_cast<const ScriptObject*>(object.get()))
            return own->value();
        return object ? wrap(object) : QJSValue::NullValue;
    }
    default: return toDouble(value);
    }
}

/// Several dimensions become arrays of arrays, the first dimension outermost.
QJSValue Script::arrayToScript(const Array& array, std::size_t dimension, std::size_t start, std::size_t stride)
{
    if (const Bytes* bytes = array.bytes())
        return callBridge("makeBytes", {engine_.toScriptValue(QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                                                         std::ssize(*bytes)))});

    const auto count = array.rank() == 0 ? 0 : static_cast<quint32>(array.bounds()[dimension].count());
    const bool innermost = dimension + 1 == array.rank();
    QJSValue result = engine_.newArray(count);
    for (quint32 i = 0; i < count; ++i) {
        const std::size_t position = start + i * stride;
        result.setProperty(i, innermost ? toScript(array.at(position))
                                        : arrayToScript(array, dimension + 1, position, stride * count));
    }
    return result;
}

Variant Script::fromScript(const QJSValue& value)
{
    return fromScript(value, 0);
}

Variant Script::fromScript(const QJSValue& value, int depth)
{
    if (value.isUndefined())
        return {};
    if (value.isNull())
        return Null{};
    if (value.isBool())
        return value.toBool();
    if (value.isNumber())
        return numberFromScript(value.toNumber());
    if (!value.isObject())
        return utf8Of(value.toString());
    if (const auto variable = variableOf(value))
        return variable->value;
    if (const Handle* handle = handleOf(value))
        return handle->object();

    if (value.isDate()) {
        const QJSValue parts = callBridge("dateParts", {value});
        const auto part = [&](quint32 index) { return parts.property(index).toInt(); };
        return Date::from({part(0), part(1), part(2), part(3), part(4), part(5)});
    }
    if (value.isArray()) {
        const quint32 count = value.property("length").toUInt();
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
    return std::make_shared<ScriptObject>(weak_from_this(), value);
}

Script::Call Script::toCall(const QJSValue& arguments)
{
    Call call;
    for (quint32 i = 0, count = arguments.property("length").toUInt(); i < count; ++i) {
        const QJSValue value = arguments.property(i);
        if (const auto variable = variableOf(value)) {
            call.arguments.push_back(inOut(variable->value));
            call.variables.push_back(variable);
        } else {
            call.arguments.push_back(value.isUndefined() ? Argument() : Argument(fromScript(value)));
        }
    }
    return call;
}

} // namespace qpx::host
