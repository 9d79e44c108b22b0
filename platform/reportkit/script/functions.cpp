/*
 * Holds the table of built-in functions and looks them up by name. Each entry gives the permitted
 * number of arguments, which the expression parser enforces before it builds a call, so the
 * functions index their arguments without checking. Small templates adapt ordinary text and
 * conversion functions to the common signature.
 */
#include "platform/reportkit/script/functions.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/reportkit/script/frame.h"
#include "platform/system/clock.h"

#include <algorithm>
#include <cmath>

namespace qpx::reportkit::script {
namespace {

using Values = std::span<const Variant>;

std::size_t countFrom(const Variant& value, std::int32_t least = 0)
{
    // Used for lengths, where 0 is allowed, and for the start in Mid, where the least is 1, so
    // Mid("abc", 0) raises the invalid-call error.
    const std::int32_t count = toLong(value);
    if (count < least)
        throw Error(ErrorCode::InvalidCall);
    return count;
}

/// A function of a text, which gives Null for Null.
template <auto Operation>
Variant ofText(Values values)
{
    if (values[0].isNull())
        return Null{};
    // An operation that can be called with the text alone gets just that; the others also get all
    // the arguments, to read their counts.
    if constexpr (std::invocable<decltype(Operation), std::string>)
        return Operation(toString(values[0]));
    else
        return Operation(toString(values[0]), values);
}

template <auto Convert>
Variant converted(Values values)
{
    return Convert(values[0]);
}

std::int32_t length(std::string_view whole)
{
    return static_cast<std::int32_t>(text::length(whole));
}

std::string left(std::string_view whole, Values values)
{
    return text::left(whole, countFrom(values[1]));
}

std::string right(std::string_view whole, Values values)
{
    return text::right(whole, countFrom(values[1]));
}

std::string mid(std::string_view whole, Values values)
{
    // Scripts count characters from 1 and text::mid from 0, so a start of 3 becomes 2. Without a
    // length, the size of the whole text serves as one that reaches the end.
    return text::mid(whole, countFrom(values[1], 1) - 1, values.size() > 2 ? countFrom(values[2]) : whole.size());
}

Variant replace(Values values)
{
    const std::string whole = toString(values[0]);
    const std::string from = toString(values[1]);
    const std::string to = toString(values[2]);
    // An empty search text would be found again at the same place for ever in the loop below.
    if (from.empty())
        return whole;

    // The size is checked first: a short script could otherwise ask for terabytes.
    std::size_t size = whole.size();
    // Replacing "-" by "--" in "a-b-c" gives 5 + 1 + 1 = 7. For a shorter replacement the unsigned
    // difference wraps round, and the sum wraps back to the right size.
    for (auto at = whole.find(from); at != std::string::npos; at = whole.find(from, at + from.size()))
        size += to.size() - from.size();
    checkTextSize(size);
    return text::replaceAll(whole, from, to);
}

Variant today(Values)
{
    return Date{std::floor(system::clock().now().serial)};
}

Variant timeOfDay(Values)
{
    const DateParts now = system::clock().now().parts();
    return Date::from({.hour = now.hour, .minute = now.minute, .second = now.second});
}

constexpr Function functions[] = {
    {"true", 0, 0, [](Values) { return Variant(true); }},
    {"false", 0, 0, [](Values) { return Variant(false); }},
    {"null", 0, 0, [](Values) { return Variant(Null{}); }},
    {"empty", 0, 0, [](Values) { return Variant(); }},
    {"date", 0, 0, today},
    {"time", 0, 0, timeOfDay},
    {"now", 0, 0, [](Values) { return Variant(system::clock().now()); }},
    {"isnull", 1, 1, [](Values values) { return Variant(values[0].isNull()); }},
    {"cint", 1, 1, converted<toInteger>},
    {"clng", 1, 1, converted<toLong>},
    {"cdbl", 1, 1, converted<toDouble>},
    {"cstr", 1, 1, converted<toString>},
    {"len", 1, 1, ofText<length>},
    {"trim", 1, 1, ofText<text::trim>},
    {"lcase", 1, 1, ofText<text::lower>},
    {"ucase", 1, 1, ofText<text::upper>},
    {"left", 2, 2, ofText<left>},
    {"right", 2, 2, ofText<right>},
    {"mid", 2, 3, ofText<mid>},
    {"replace", 3, 3, replace},
};

} // namespace

const Function* findFunction(std::string_view name)
{
    const auto found = std::ranges::find(functions, name, &Function::name);
    return found == std::end(functions) ? nullptr : found;
}

} // namespace qpx::reportkit::script
