#pragma once

#include <string>
#include <string_view>

namespace qpx::reportdesigner {

/// Two operands and what is done with them, as an equation's field keeps them in its Tag: "[Charges] / [Visits]".
struct Equation {
    std::string first;
    /// One character.
    std::string operation;
    std::string second;

    /// Reads from the first "[" on. Of a Tag that was changed by hand, what cannot be found stays empty.
    static Equation parse(std::string_view text);
    std::string text() const;
};

/// The operator that an item of a wizard's list stands for: "/" for "/     Divide By".
std::string operatorOf(std::string_view item);

} // namespace qpx::reportdesigner
