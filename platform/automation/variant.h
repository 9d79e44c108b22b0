#pragma once

#include "platform/automation/date.h"
#include "platform/automation/decimal.h"
#include "platform/automation/error.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qpx::inline automation {

class Array;
class Object;

/// A counted reference to an object. An empty one is Nothing.
using ObjectPtr = std::shared_ptr<Object>;
using Bytes = std::vector<std::uint8_t>;

/// The value that stands for "no valid data", as in a database column.
struct Null {
    bool operator==(const Null&) const = default;
};

/// The value that crosses every component boundary. convert.h turns one subtype into another.
class Variant {
public:
    /// In the order of the storage's alternatives.
    enum class Type {
        Empty,
        Null,
        Boolean,
        Byte,
        Integer,
        Long,
        Single,
        Double,
        Currency,
        Decimal,
        Date,
        String,
        Object,
        Array,
    };

    Variant();
    Variant(Null);
    Variant(bool value);
    Variant(std::uint8_t value);
    Variant(std::int16_t value);
    Variant(std::int32_t value);
    Variant(float value);
    Variant(double value);
    Variant(Currency value);
    Variant(Decimal value);
    Variant(Date value);
    Variant(std::string value);
    Variant(std::string_view value);
    Variant(const char* value);
    Variant(ObjectPtr object);
    template <std::derived_from<Object> T>
    Variant(std::shared_ptr<T> object) : Variant(ObjectPtr(std::move(object)))
    {
    }
    Variant(Array array);
    /// A compact array of bytes, indexed from 0.
    Variant(Bytes bytes);
    /// An array of Variants, indexed from 0.
    Variant(std::vector<Variant> elements);
    /// A raw pointer would otherwise pass for a Boolean.
    Variant(const void*) = delete;

    Variant(const Variant&);
    Variant(Variant&&) noexcept;
    Variant& operator=(const Variant&);
    Variant& operator=(Variant&&) noexcept;
    ~Variant();

    static Variant nothing();

    Type type() const { return static_cast<Type>(storage_.index()); }
    /// "Long", "Byte()", "Nothing", or an object's class name.
    std::string typeName() const;

    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    /// True for Nothing too.
    bool isObject() const { return type() == Type::Object; }
    bool isNothing() const;

    /// The value if it has exactly this C++ type, else a null pointer.
    template <typename T>
    const T* getIf() const
    {
        return std::get_if<T>(&storage_);
    }

    /// Anything but an array is a type mismatch.
    const Array& array() const;

    /// Same subtype and same value; for objects, the same object. compare() is the comparison that converts.
    bool operator==(const Variant& other) const;

private:
    std::variant<std::monostate, Null, bool, std::uint8_t, std::int16_t, std::int32_t, float, double, Currency, Decimal,
                 Date, std::string, ObjectPtr, std::shared_ptr<const Array>>
        storage_;
};

} // namespace qpx::inline automation
