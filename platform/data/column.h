#pragma once

#include "platform/automation/variant.h"

#include <optional>

namespace qpx::data {

/// A column's type, under the number that callers and stored templates know.
enum class FieldType : std::int32_t {
    SmallInt = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    Boolean = 11,
    Decimal = 14,
    UnsignedTinyInt = 17,
    BigInt = 20,
    Guid = 72,
    Binary = 128,
    Char = 129,
    WChar = 130,
    Numeric = 131,
    DBDate = 133,
    DBTime = 134,
    DBTimeStamp = 135,
    VarChar = 200,
    LongVarChar = 201,
    VarWChar = 202,
    LongVarWChar = 203,
    VarBinary = 204,
    LongVarBinary = 205,
};

/// The bits of a field's Attributes.
namespace attribute {
constexpr std::int32_t unspecified = -1;
constexpr std::int32_t writable = 0x4;
constexpr std::int32_t writeUnknown = 0x8;
constexpr std::int32_t fixedLength = 0x10;
/// Null may be stored.
constexpr std::int32_t nullable = 0x20;
/// Null may be read.
constexpr std::int32_t mayBeNull = 0x40;
constexpr std::int32_t isLong = 0x80;
constexpr std::int32_t key = 0x8000;
} // namespace attribute

/// Schema attributes that mean nothing to us but must get back to the server, by local name and in order.
using Annotations = std::vector<std::pair<std::string, std::string>>;

struct Column {
    std::string name;
    FieldType type = FieldType::VarWChar;
    /// Characters for text, otherwise bytes. Text and binary of size 0 have no limit; the other types get their own.
    std::uint32_t definedSize = 0;
    /// The type decides `fixedLength` and `isLong`.
    std::int32_t attributes = attribute::writable | attribute::nullable | attribute::mayBeNull;
    std::optional<std::uint8_t> precision;
    std::optional<std::uint8_t> scale;
    /// Where the column comes from: {"basetable", "Person"}, {"basecolumn", "SSN"}, {"keycolumn", "true"} and the like.
    Annotations origin;

    bool acceptsNull() const { return attributes & (attribute::nullable | attribute::mayBeNull); }
    /// A key column that the provider added. It travels with the rows, but is not among the fields.
    bool hidden() const;
};

} // namespace qpx::data
