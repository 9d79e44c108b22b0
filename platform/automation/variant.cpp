#include "platform/automation/variant.h"

#include "platform/automation/array.h"
#include "platform/automation/convert.h"
#include "platform/automation/type_info.h"

#include <algorithm>
#include <array>

namespace qpx::inline automation {

namespace {

/// In the order of Variant::Type.
constexpr std::array<std::string_view, 12> subtypeNames{"Empty",  "Null",   "Boolean",  "Byte",    "Integer", "Long",
                                                        "Single", "Double", "Currency", "Decimal", "Date",    "String"};

} // namespace

// Defined here so that the storage's machinery is compiled once, not in every file that holds a Variant.
Variant::Variant() = default;
Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

Variant::Variant(Null) : storage_(Null{}) {}
Variant::Variant(bool value) : storage_(value) {}
Variant::Variant(std::uint8_t value) : storage_(value) {}
Variant::Variant(std::int16_t value) : storage_(value) {}
Variant::Variant(std::int32_t value) : storage_(value) {}
Variant::Variant(float value) : storage_(value) {}
Variant::Variant(double value) : storage_(value) {}
Variant::Variant(Currency value) : storage_(value) {}
Variant::Variant(Decimal value) : storage_(value) {}
Variant::Variant(Date value) : storage_(value) {}
Variant::Variant(std::string value) : storage_(std::move(value)) {}
Variant::Variant(std::string_view value) : storage_(std::in_place_type<std::string>, value) {}
Variant::Variant(const char* value) : storage_(std::in_place_type<std::string>, value) {}
Variant::Variant(ObjectPtr object) : storage_(std::move(object)) {}
Variant::Variant(Array array) : storage_(std::make_shared<const Array>(std::move(array))) {}
Variant::Variant(Bytes bytes) : Variant(Array(std::move(bytes))) {}
Variant::Variant(std::vector<Variant> elements) : Variant(Array(std::move(elements))) {}

Variant Variant::nothing()
{
    return ObjectPtr();
}

std::string Variant::typeName() const
{
    if (const auto* object = getIf<ObjectPtr>())
        return *object ? (*object)->type().className() : "Nothing";
    if (isArray())
        return array().bytes() ? "Byte()" : "Variant()";
    return std::string(subtypeNames[storage_.index()]);
}

std::optional<Variant::Type> subtypeNamed(std::string_view name)
{
    const auto found = std::ranges::find(subtypeNames, name);
    if (found == subtypeNames.end())
        return std::nullopt;
    return static_cast<Variant::Type>(found - subtypeNames.begin());
}

bool Variant::isNothing() const
{
    const auto* object = getIf<ObjectPtr>();
    return object && !*object;
}

const Array& Variant::array() const
{
    const auto* array = getIf<std::shared_ptr<const Array>>();
    if (!array)
        throw Error(ErrorCode::TypeMismatch);
    return **array;
}

bool Variant::operator==(const Variant& other) const
{
    return storage_ == other.storage_ || (isArray() && other.isArray() && array() == other.array());
}

} // namespace qpx::inline automation
