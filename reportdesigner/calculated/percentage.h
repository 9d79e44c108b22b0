#pragma once

#include "reportdesigner/calculated/calculation.h"

namespace qpx::reportdesigner {

/// One field as a share of another, which may lie in any section. Hidden copies of both stand beside the result, so
/// that its section's script can reach their values.
extern const Calculation percentage;

/// The operands are items of the wizard's lists. The field goes into the numerator's section.
void AddPercentField(Workspace& workspace, const std::string& sField1, const std::string& sField2,
                     std::int16_t iLeftPos, std::int16_t iTopPos);

void removeOperandCopies(Report& report, const Field& percentField);

} // namespace qpx::reportdesigner
