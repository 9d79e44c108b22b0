#pragma once

#include "platform/data/errors.h"
#include "platform/data/recordset.h"
#include "tests/support/automation.h"

namespace qpx::data {

/// The values of one column from the first row to the last, as text: "a,b,Null".
inline std::string listOf(const Recordset& rows, std::string_view column)
{
    std::string list;
    for (std::int32_t row = 0; row < rows.RecordCount(); ++row) {
        const Variant& value = rows.cell(row, rows.columnIndex(column));
        list += (row > 0 ? "," : "") + (value.isNull() ? "Null" : toString(value));
    }
    return list;
}

} // namespace qpx::data
