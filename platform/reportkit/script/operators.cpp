/*
 * Defines the binary operators as a table of spelling, precedence and function, along with Not and
 * the truth test for conditions. The expression parser uses an entry twice: to decide whether the
 * operator belongs to the level it is parsing, and later to apply it. Null gets its meaning here
 * for logic, comparisons and conditions, while most arithmetic goes straight to the automation
 * library.
 */
#include "platform/reportkit/script/operators.h"

#include "platform/automation/convert.h"
#include "platform/automation/operators.h"

#include <algorithm>
#include <functional>

namespace qpx::reportkit::script {
namespace {

bool isBoolean(const Variant& value)
{
    return value.type() == Variant::Type::Boolean;
}

/// And and Or work on bits. Null is unknown, and so is the result unless the other side is `Decisive`.
template <typename Operation, std::int32_t Decisive>
Variant logical(const Variant& left, const Variant& right)
{
    if (left.isNull() || right.isNull()) {
        // Null Or -1 is -1 and Null And 0 is 0, because the unknown side cannot change those bits;
        // Null Or 5 stays Null.
        const Variant& other = left.isNull() ? right : left;
        return !other.isNull() && toLong(other) == Decisive ? other : Null{};
    }
    const std::int32_t bits = Operation()(toLong(left), toLong(right));
    // The result is Boolean only if both sides are; otherwise it is a number, as 6 And 3 gives 2.
    return isBoolean(left) && isBoolean(right) ? Variant(bits != 0) : Variant(bits);
}

template <bool (*Test)(std::partial_ordering)>
Variant comparison(const Variant& left, const Variant& right)
{
    const auto order = compare(left, right);
    return order == std::partial_ordering::unordered ? Variant(Null{}) : Variant(Test(order));
}

/// Every division by zero raises the same error here, 0 / 0 too, so that a formula can tell it from an overflow.
Variant quotient(const Variant& left, const Variant& right)
{
    // With Null on either side the test is skipped, and divide decides the result.
    if (!left.isNull() && !right.isNull() && toDouble(right) == 0)
        throw Error(ErrorCode::DivisionByZero);
    return divide(left, right);
}

constexpr Operator operators[] = {
    {"or", Precedence::Or, logical<std::bit_or<>, -1>},
    {"and", Precedence::And, logical<std::bit_and<>, 0>},
    {"=", Precedence::Comparison, comparison<std::is_eq>},
    {"<>", Precedence::Comparison, comparison<std::is_neq>},
    {"<", Precedence::Comparison, comparison<std::is_lt>},
    {"<=", Precedence::Comparison, comparison<std::is_lteq>},
    {">", Precedence::Comparison, comparison<std::is_gt>},
    {">=", Precedence::Comparison, comparison<std::is_gteq>},
    {"&", Precedence::Join, concatenate},
    {"+", Precedence::Sum, add},
    {"-", Precedence::Sum, subtract},
    {"mod", Precedence::Modulo, modulo},
    {"\\", Precedence::WholeDivision, divideWhole},
    {"*", Precedence::Product, multiply},
    {"/", Precedence::Product, quotient},
};

} // namespace

const Operator* findOperator(std::string_view key)
{
    const auto found = std::ranges::find(operators, key, &Operator::key);
    return found == std::end(operators) ? nullptr : found;
}

Variant logicalNot(const Variant& value)
{
    if (value.isNull())
        return value;
    // A Boolean is negated and anything else has its bits flipped, so Not 5 is -6 and not False.
    return isBoolean(value) ? Variant(!toBoolean(value)) : Variant(~toLong(value));
}

bool holds(const Variant& condition)
{
    return !condition.isNull() && toBoolean(condition);
}

} // namespace qpx::reportkit::script
