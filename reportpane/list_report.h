#pragma once

#include "platform/data/recordset.h"
#include "platform/reportkit/model/report.h"

namespace qpx::reportpane {

enum class Headings { Plain, Sorting };

/// Makes a new report a list on landscape letter paper, with a column for each field. The recordset should stand on its
/// first row, and is left there. A sorting heading is a hyperlink whose text is its field's name.
void layOutList(reportkit::Report& report, const data::RecordsetPtr& rows, Headings headings);

} // namespace qpx::reportpane
