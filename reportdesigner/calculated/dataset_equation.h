#pragma once

#include "reportdesigner/calculated/calculation.h"

namespace qpx::reportdesigner {

/// One operation on two columns of the current row.
extern const Calculation datasetEquation;

/// Only the first character of `Operator` counts.
void AddCalcField(Workspace& workspace, const std::string& sSection, const std::string& sField1,
                  const std::string& sField2, std::int16_t iLeftPos, std::int16_t iTopPos, const std::string& Operator);

} // namespace qpx::reportdesigner
