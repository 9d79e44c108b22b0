#pragma once

#include "platform/automation/variant.h"

namespace qpx::reportkit::script {

/// How tightly an operator binds, from the loosest to the tightest.
enum class Precedence { Or, And, Not, Comparison, Join, Sum, Modulo, WholeDivision, Product, Sign };

/// An operator that stands between two plain values.
struct Operator {
    std::string_view key;
    Precedence precedence;
    Variant (*apply)(const Variant& left, const Variant& right);
};

/// The operator that is written like this, in lower case, or a null pointer.
const Operator* findOperator(std::string_view key);

Variant logicalNot(const Variant& value);

/// How `if` sees a value: Null counts as false.
bool holds(const Variant& condition);

} // namespace qpx::reportkit::script
