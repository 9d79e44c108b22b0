#pragma once

#include "platform/automation/array.h"
#include "platform/automation/convert.h"

#include <type_traits>

namespace qpx::inline automation {

/// How a C++ type crosses the late-bound edge: its published `name`, `from` a Variant and `to` one.
/// Specialise it to let a further type appear in published signatures.
template <typename T>
struct Converter;

template <typename T, T (*Convert)(const Variant&)>
struct SubtypeConverter {
    static T from(const Variant& value) { return Convert(value); }
    static Variant to(T value) { return Variant(std::move(value)); }
};

// clang-format off
template <> struct Converter<bool> : SubtypeConverter<bool, toBoolean> { static constexpr auto name = "Boolean"; };
template <> struct Converter<std::uint8_t> : SubtypeConverter<std::uint8_t, toByte> { static constexpr auto name = "Byte"; };
template <> struct Converter<std::int16_t> : SubtypeConverter<std::int16_t, toInteger> { static constexpr auto name = "Integer"; };
template <> struct Converter<std::int32_t> : SubtypeConverter<std::int32_t, toLong> { static constexpr auto name = "Long"; };
template <> struct Converter<float> : SubtypeConverter<float, toSingle> { static constexpr auto name = "Single"; };
template <> struct Converter<double> : SubtypeConverter<double, toDouble> { static constexpr auto name = "Double"; };
template <> struct Converter<Currency> : SubtypeConverter<Currency, toCurrency> { static constexpr auto name = "Currency"; };
template <> struct Converter<Decimal> : SubtypeConverter<Decimal, toDecimal> { static constexpr auto name = "Decimal"; };
template <> struct Converter<Date> : SubtypeConverter<Date, toDate> { static constexpr auto name = "Date"; };
template <> struct Converter<std::string> : SubtypeConverter<std::string, toString> { static constexpr auto name = "String"; };
template <> struct Converter<Bytes> : SubtypeConverter<Bytes, toBytes> { static constexpr auto name = "Byte()"; };
// clang-format on

template <>
struct Converter<Variant> {
    static constexpr auto name = "Variant";
    static Variant from(const Variant& value) { return value; }
    static Variant to(Variant value) { return value; }
};

template <>
struct Converter<Array> {
    static constexpr auto name = "Variant()";
    static Array from(const Variant& value) { return value.array(); }
    static Variant to(Array value) { return value; }
};

/// An enumeration travels as its underlying type. Whoever receives one checks its range.
template <typename T>
requires std::is_enum_v<T>
struct Converter<T> {
    using Number = std::underlying_type_t<T>;
    static constexpr auto name = Converter<Number>::name;
    static T from(const Variant& value) { return static_cast<T>(Converter<Number>::from(value)); }
    static Variant to(T value) { return static_cast<Number>(value); }
};

/// An object of another class is a type mismatch; Nothing is a null pointer. A class that appears in published
/// signatures gives its name there as `static constexpr auto interfaceName`.
template <typename T>
struct Converter<std::shared_ptr<T>> {
    static constexpr auto name = T::interfaceName;
    static std::shared_ptr<T> from(const Variant& value)
    {
        const ObjectPtr object = toObject(value);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed)
            throw Error(ErrorCode::TypeMismatch);
        return typed;
    }
    static Variant to(std::shared_ptr<T> value) { return ObjectPtr(std::move(value)); }
};

template <typename T>
T fromVariant(const Variant& value)
{
    return Converter<T>::from(value);
}

template <typename T>
Variant toVariant(T value)
{
    return Converter<T>::to(std::move(value));
}

/// The object in `value` as a T: a type mismatch for anything else, and the object-not-set error for Nothing.
template <typename T>
std::shared_ptr<T> objectAs(const Variant& value)
{
    auto object = fromVariant<std::shared_ptr<T>>(value);
    if (!object)
        throw Error(ErrorCode::ObjectNotSet);
    return object;
}

} // namespace qpx::inline automation
