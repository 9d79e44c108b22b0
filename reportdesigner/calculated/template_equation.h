#pragma once

#include "reportdesigner/calculated/calculation.h"

namespace qpx::reportdesigner {

/// One operation on two other fields of the same section. Each operand carries a mark of it in its Tag, such as
/// "|fldFirstField20240315093000", and cannot be deleted while it does.
extern const Calculation templateEquation;

/// The operands and the operator are items of the wizard's lists.
void AddTemplateEquationField(Workspace& workspace, const std::string& sSection, const std::string& sField1,
                              const std::string& sField2, std::int16_t iLeftPos, std::int16_t iTopPos,
                              const std::string& Operator);

bool isMarkedAsOperand(const Field& field);
/// The names of the equations whose marks the field carries, in the report's order.
std::vector<std::string> equationsUsing(const Report& report, const Field& operand);
/// Cuts the equation's marks, wherever its operands are now.
void releaseOperands(Report& report, const Field& equation);

/// A marked operand that the user has renamed, or has parted from its equation, would stop every run of the report.
/// That is the invalid-call error, and its description names both fields.
void checkOperands(const Report& report);

} // namespace qpx::reportdesigner
