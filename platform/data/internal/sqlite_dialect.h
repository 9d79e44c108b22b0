#pragma once

#include "platform/data/column.h"

namespace qpx::data {

/// The command without SQL Server's no-lock hints and default owner. Quoted text and names are left alone.
std::string toSqliteCommand(std::string_view command);

/// The field type for a column that was declared as, say, "datetime" or "nvarchar(40)".
FieldType sqliteFieldType(std::string_view declaredType);

} // namespace qpx::data
