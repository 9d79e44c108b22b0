#pragma once

#include "platform/reportkit/script/environment.h"

namespace qpx::reportkit::script {

/// A field's formula, such as "= [Amount] * [Qty]" or "=date()", parsed and ready to be evaluated for each row.
///
/// An error keeps its number and quotes the formula. A name that the environment does not know is an error at once.
class Expression {
public:
    /// The leading "=" may be left out.
    Expression(std::string_view source, Environment environment);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    /// Never an object and never Null: a formula that divides by zero or meets Null is Empty.
    Variant evaluate() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

} // namespace qpx::reportkit::script
