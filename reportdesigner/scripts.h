#pragma once

#include "reportdesigner/elements.h"

// The report scripts that an export writes. A name goes into one only as a string literal: a double quote in it is
// doubled, and a line break in it is the invalid-call error.

namespace qpx::reportdesigner {

/// Computes the section's percentages and equations before it prints.
std::string calculationScript(const Section& section);

/// Fills the merge fields of a letter that has this text.
std::string mergeScript(std::string_view letterText);

} // namespace qpx::reportdesigner
