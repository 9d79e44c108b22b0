/*
 * Looks up facts about a column type in one constant table and uses them to complete a column's
 * declaration, to fit values to the column and to measure them. A column should go through
 * completed first: it sets the size and width bits that the fitting of text and bytes checks
 * against, and a size left at 0 would refuse any text that is not empty. Values then go through
 * fitted, whose helpers throw plain automation errors that it turns into data errors naming the
 * column. The result of fitted is what byteLength expects.
 */
#include "platform/data/internal/field_types.h"

#include "platform/automation/array.h"
#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/data/errors.h"

#include <algorithm>
#include <cmath>

namespace qpx::data {
namespace {

using Subtype = Variant::Type;
using attribute::fixedLength;
using attribute::isLong;

// Where a schema leaves the choice between several open, the first one holds.
constexpr FieldTypeInfo types[] = {
    {FieldType::SmallInt, Subtype::Integer, "i2", "", 2, fixedLength},
    {FieldType::Integer, Subtype::Long, "int", "", 4, fixedLength},
    {FieldType::UnsignedTinyInt, Subtype::Byte, "ui1", "", 1, fixedLength},
    {FieldType::BigInt, Subtype::Decimal, "i8", "", 8, fixedLength},
    {FieldType::Single, Subtype::Single, "r4", "", 4, fixedLength},
    {FieldType::Double, Subtype::Double, "float", "", 8, fixedLength},
    {FieldType::Numeric, Subtype::Decimal, "number", "numeric", 19, fixedLength},
    {FieldType::Currency, Subtype::Currency, "number", "currency", 8, fixedLength},
    {FieldType::Decimal, Subtype::Decimal, "number", "decimal", 16, fixedLength},
    {FieldType::Boolean, Subtype::Boolean, "boolean", "", 2, fixedLength},
    {FieldType::DBTimeStamp, Subtype::Date, "dateTime", "timestamp", 16, fixedLength},
    {FieldType::Date, Subtype::Date, "dateTime", "variantdate", 16, fixedLength},
    {FieldType::DBDate, Subtype::Date, "date", "", 6, fixedLength},
    {FieldType::DBTime, Subtype::Date, "time", "", 6, fixedLength},
    {FieldType::Guid, Subtype::String, "uuid", "", 16, fixedLength},
    {FieldType::VarWChar, Subtype::String, "string", "", 0, 0},
    {FieldType::WChar, Subtype::String, "string", "", 0, fixedLength},
    {FieldType::LongVarWChar, Subtype::String, "string", "", 0, isLong},
    {FieldType::VarChar, Subtype::String, "string", "str", 0, 0},
    {FieldType::Char, Subtype::String, "string", "str", 0, fixedLength},
    {FieldType::LongVarChar, Subtype::String, "string", "str", 0, isLong},
    {FieldType::VarBinary, Subtype::Array, "bin.hex", "", 0, 0},
    {FieldType::Binary, Subtype::Array, "bin.hex", "", 0, fixedLength},
    {FieldType::LongVarBinary, Subtype::Array, "bin.hex", "", 0, isLong},
};

/// No database has a wider fixed text column, so a greater size only says that there is no limit.
constexpr std::uint32_t widestPaddedText = 8000;

// Both lengths are in characters, not bytes. In a fixed column of size 5, "abc" gets two trailing
// spaces, while "abcdef" overflows in a column of either kind.
std::string fittedText(std::string text, const Column& column)
{
    const std::size_t length = text::length(text);
    if (length > column.definedSize)
        throw Error(ErrorCode::Overflow);
    // Without the upper bound, a fixed column that completed gave unlimitedSize would be padded
    // with about four billion spaces.
    if ((column.attributes & fixedLength) && column.definedSize <= widestPaddedText)
        text.append(column.definedSize - length, ' ');
    return text;
}

// Unlike text, bytes are not padded, so a value in a fixed binary column may be shorter than the
// column.
Bytes fittedBytes(Bytes bytes, const Column& column)
{
    if (bytes.size() > column.definedSize)
        throw Error(ErrorCode::Overflow);
    return bytes;
}

Variant converted(const Variant& value, const Column& column)
{
    // These types are narrower than the subtype that holds them, so a plain conversion would let
    // too much through. For the serial -1.25, DBDate keeps -1 and DBTime keeps 0.25, because the
    // fraction of a date counts forward even before day 0.
    switch (column.type) {
    case FieldType::BigInt: return Decimal(toDecimal(value).scaled(0));
    case FieldType::Guid: return checkedGuid(toString(value));
    case FieldType::DBDate: return Date{std::trunc(toDate(value).serial)};
    case FieldType::DBTime: return Date{std::abs(std::fmod(toDate(value).serial, 1))};
    default: break;
    }
    switch (const Subtype subtype = infoOf(column.type).subtype) {
    case Subtype::String: return fittedText(toString(value), column);
    case Subtype::Array: return fittedBytes(toBytes(value), column);
    case Subtype::Single:
    case Subtype::Double:
        // Infinity and NaN are refused here, before the conversion that both floating types share
        // with the remaining subtypes.
        if (!std::isfinite(toDouble(value)))
            throw Error(ErrorCode::Overflow);
        [[fallthrough]];
    default: return convert(value, subtype);
    }
}

/// Counted as UTF-16 would, where a character beyond U+FFFF takes two units.
std::size_t wideLength(std::string_view text)
{
    // A byte from 0xF0 up begins a four-byte UTF-8 sequence, which text::length counts once and
    // UTF-16 needs two units for. An "a" followed by an emoji is 2 characters, so the result is 3.
    return text::length(text) + std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
}

} // namespace

std::span<const FieldTypeInfo> fieldTypes()
{
    return types;
}

const FieldTypeInfo& infoOf(FieldType type)
{
    const auto* const found = std::ranges::find(types, type, &FieldTypeInfo::type);
    if (found == std::end(types))
        throw dataError(DataError::BadArgument, "field type " + std::to_string(static_cast<std::int32_t>(type)));
    return *found;
}

Column completed(Column column)
{
    const FieldTypeInfo& info = infoOf(column.type);
    // This must come before the width bits are replaced, since the value might no longer equal the
    // unspecified marker afterwards.
    if (column.attributes == attribute::unspecified)
        column.attributes = attribute::writable | attribute::nullable;
    // The type alone decides the width bits, and whatever the declaration said about them is
    // dropped.
    column.attributes = (column.attributes & ~(fixedLength | isLong)) | info.attributes;
    // A declared size counts only for types without one of their own: an Integer declared with 10
    // still gets 4, a VarWChar keeps 50, and a VarWChar with 0 becomes unlimited.
    if (info.size != 0)
        column.definedSize = info.size;
    else if (column.definedSize == 0)
        column.definedSize = unlimitedSize;
    return column;
}

Variant fitted(const Variant& given, const Column& column)
{
    const Variant value = plainValue(given);
    // Empty is stored as Null where the column allows it. In other columns both go on to the
    // conversion like any other value.
    if ((value.isNull() || value.isEmpty()) && column.acceptsNull())
        return Null();
    try {
        return converted(value, column);
    } catch (const Error& error) {
        throw dataError(error.is(ErrorCode::TypeMismatch) ? DataError::WrongType : DataError::ValueRefused,
                        column.name);
    }
}

std::int32_t byteLength(const Variant& value, const Column& column)
{
    if (value.isNull())
        return 0;
    const FieldTypeInfo& info = infoOf(column.type);
    // Past this point only text and binary columns remain. The text branch below dereferences the
    // string without a check, so the value must already have the column's subtype.
    if (info.size != 0)
        return static_cast<std::int32_t>(info.size);
    if (value.isArray())
        return static_cast<std::int32_t>(value.array().size());
    const std::string& text = *value.getIf<std::string>();
    // Among the text types, an empty dbType marks the wide ones, at two bytes a unit. "abc" takes
    // 6 bytes in a VarWChar column and 3 in a VarChar one.
    return static_cast<std::int32_t>(info.dbType.empty() ? 2 * wideLength(text) : text::length(text));
}

std::string checkedGuid(std::string_view text)
{
    const auto matches = [](unsigned char character, char shape) {
        return shape == 'x' ? std::isxdigit(character) != 0 : character == shape;
    };
    // The comparison covers the length too, so missing braces or trailing characters fail. Digits
    // of either case pass, and the upper-casing gives equal identifiers equal text.
    if (!std::ranges::equal(text, std::string_view("{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"), matches))
        throw Error(ErrorCode::TypeMismatch);
    return text::upper(text);
}

} // namespace qpx::data
