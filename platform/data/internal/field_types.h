#pragma once

#include "platform/data/column.h"

#include <span>

namespace qpx::data {

/// The size of text and binary columns that have no limit.
constexpr std::uint32_t unlimitedSize = 0xFFFF'FFFF;

struct FieldTypeInfo {
    FieldType type;
    /// The subtype of its values; Array for binary.
    Variant::Type subtype;
    /// Its `dt:type` and `rs:dbtype` in the XML form.
    std::string_view xmlType;
    std::string_view dbType;
    /// 0 where the column declares it.
    std::uint32_t size;
    /// `fixedLength`, `isLong` or neither.
    std::int32_t attributes;
};

std::span<const FieldTypeInfo> fieldTypes();

/// A number that names no type is the bad-argument error.
const FieldTypeInfo& infoOf(FieldType type);

/// The column with the size and the attributes that follow from its type.
Column completed(Column column);

/// The value as this column stores it, or the wrong-type or value-refused error.
Variant fitted(const Variant& value, const Column& column);

/// The length in bytes of one of the column's values.
std::int32_t byteLength(const Variant& value, const Column& column);

/// Upper case in braces. Text of any other shape is a type mismatch.
std::string checkedGuid(std::string_view text);

} // namespace qpx::data
