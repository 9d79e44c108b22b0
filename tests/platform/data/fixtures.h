#pragma once

#include "platform/data/errors.h"
#include "platform/data/recordset.h"
#include "platform/system/shared_library.h"
#include "tests/support/automation.h"
#include "tests/support/profile.h"

#include <cstdlib>

namespace qpx::data {

/// The start of a recordset's XML form, up to its schema.
inline const std::string opening = "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
                                   "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
                                   "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>";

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

/// Offers an SQLite file of the profile as an ODBC data source.
inline void addDataSource(const std::string& name, const std::filesystem::path& file)
{
    test::writeProfileFile("odbc.ini", "[" + name + "]\nDriver=SQLite3\nDatabase=" + test::profilePath(file).string());
    setenv("ODBCINI", test::profilePath("odbc.ini").c_str(), 1);
    // Unloaded along with the driver, this library would leave its cache behind for the leak checker to find.
    system::SharedLibrary{"libodbcinst.so.2"};
}

} // namespace qpx::data
