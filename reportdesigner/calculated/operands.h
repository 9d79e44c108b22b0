#pragma once

#include "reportdesigner/workspace.h"

// What calculated fields are made from: the view's numeric columns, and the template's fields that show numbers.

namespace qpx::reportdesigner {

/// In the view's order, and without the pseudo-fields.
std::vector<std::string> numericColumns(const Workspace& workspace);

/// The visible fields that are bound to a numeric column or count some column, in the report's order.
std::vector<Placed> operandFields(const Workspace& workspace);

/// How a wizard lists such a field: "Detail - Amount (Field3)".
std::string operandItem(const Placed& operand);
std::string sectionNameOf(std::string_view item);
std::string controlNameOf(std::string_view item);

/// Adds a field that shows an amount on one line, with `text` standing for it in the designer.
Field& addResultField(Section& section, std::string name, std::string text, forms::Point place);

} // namespace qpx::reportdesigner
