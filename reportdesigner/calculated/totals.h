#pragma once

#include "reportdesigner/calculated/calculation.h"

// The sum of a column over each group, and over the whole report. The kit does the summing.

namespace qpx::reportdesigner {

extern const Calculation subtotal;
extern const Calculation grandTotal;

void AddSubtotalField(Workspace& workspace, const std::string& sSection, const std::string& sField,
                      std::int16_t iLeftPos, std::int16_t iTopPos);
void AddGrandTotalField(Workspace& workspace, const std::string& sSection, const std::string& sField,
                        std::int16_t iLeftPos, std::int16_t iTopPos);

} // namespace qpx::reportdesigner
