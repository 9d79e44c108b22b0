/*
 * Parses a sort text into keys and orders a list of row numbers by one column, leaving the table
 * itself untouched. The sort is stable, so an order by several keys comes from calling sortRows
 * for the last key first and the first key last.
 */
#include "platform/data/internal/sorting.h"

#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/data/internal/field_types.h"

#include <algorithm>
#include <cmath>

namespace qpx::data {
namespace {

/// Nothing if the text is not a name and, perhaps, a direction.
std::optional<SortKey> parseKey(const std::string& text)
{
    const bool bracketed = text.starts_with('[');
    // A bracketed name ends at the last "]", a plain one at the first space or the end of the
    // text. For "[Last Name] DESC", end is 10, the name is the 9 characters from 1, and the
    // direction is read from 11 on, as the flag counts as 1.
    const std::size_t end = bracketed ? text.rfind(']') : std::min(text.find(' '), text.size());
    if (text.empty() || end == std::string::npos)
        return std::nullopt;
    const std::string direction = text::upper(text::trim(text.substr(end + bracketed)));
    if (!direction.empty() && direction != "ASC" && direction != "DESC")
        return std::nullopt;
    return SortKey{text.substr(bracketed, end - bracketed), direction == "DESC"};
}

/// Each row's key is worked out once, not in every comparison.
template <typename Key>
void sortBy(std::vector<std::size_t>& rows, const Table& table, std::size_t column, bool descending,
            Key (*keyOf)(const Variant&))
{
    // Indexed by row number and not by position in the list, so the list may hold just some of the
    // table's rows.
    std::vector<std::optional<Key>> keys(table.rows.size());
    for (const std::size_t row : rows) {
        // Null leaves its key unset, and an unset optional is less than any value: such rows come
        // first when ascending and last when descending.
        if (const Variant& value = table.rows[row].values[column]; !value.isNull())
            keys[row] = keyOf(value);
    }
    std::ranges::stable_sort(rows, [&](std::size_t left, std::size_t right) {
        // Descending swaps the operands. Reversing an ascending result would also reverse the
        // ties.
        return descending ? keys[right] < keys[left] : keys[left] < keys[right];
    });
}

} // namespace

std::vector<SortKey> parseSort(std::string_view sort)
{
    std::vector<SortKey> keys;
    std::string pending;
    for (const std::string& piece : text::split(text::trim(sort), ",")) {
        pending += piece;
        // For "[a,b] DESC", the piece "[a" is not yet a key and is kept, and with the next piece
        // the whole text parses.
        if (auto key = parseKey(text::trim(pending))) {
            keys.push_back(std::move(*key));
            pending.clear();
        } else if (text::trim(pending).starts_with('[')) {
            pending += ','; // The comma is part of a name in brackets.
        } else {
            throw dataError(DataError::BadArgument, sort);
        }
    }
    // Text left over here means that a bracket was never closed.
    if (!pending.empty())
        throw dataError(DataError::BadArgument, sort);
    return keys;
}

void sortRows(std::vector<std::size_t>& rows, const Table& table, std::size_t column, bool descending)
{
    if (table.columns[column].attributes & attribute::isLong)
        throw dataError(DataError::CannotSort, table.columns[column].name);

    // The plus turns a lambda into a plain function pointer, from which sortBy can deduce the key
    // type.
    const auto by = [&](auto keyOf) { sortBy(rows, table, column, descending, +keyOf); };
    switch (infoOf(table.columns[column].type).subtype) {
    case Variant::Type::String: return by([](const Variant& value) { return text::sortKey(toString(value)); });
    case Variant::Type::Boolean: return by(toBoolean);
    case Variant::Type::Currency: return by(toCurrency);
    case Variant::Type::Decimal: return by(toDecimal);
    case Variant::Type::Array: return by(toBytes);
    case Variant::Type::Date:
        // Before day 0 the serial number falls as the time of day rises.
        return by([](const Variant& value) {
            // The serials -1.25 and -1.75 are 06:00 and 18:00 of the same day. They become -0.75
            // and -0.25, which puts the morning first.
            const double serial = toDate(value).serial;
            return std::trunc(serial) + std::abs(std::fmod(serial, 1));
        });
    default: return by(toDouble);
    }
}

} // namespace qpx::data
