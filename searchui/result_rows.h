#pragma once

#include "common/gender_list.h"
#include "platform/grid/model.h"
#include "searchui/mode.h"

namespace qpx::searchui {

/// The empty text for Null, and any other value as it is.
Variant NullHandler(const Variant& value);

/// "$1,234.50", "($12.00)", and "$0.00" for Null.
std::string MoneyHandler(const Variant& value);

/// Writes the recordset's current record into an empty row of the grid. A Null identifier, last name or care-provider
/// type is an error. In the patient modes the current cell passes through the row, which the page hears of.
void writeResultRow(grid::Model& grid, int row, Mode mode, const data::Recordset& record,
                    const common::GenderList& genders);

} // namespace qpx::searchui
