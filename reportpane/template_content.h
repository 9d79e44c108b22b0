#pragma once

#include "platform/data/recordset.h"
#include "platform/reportkit/model/report.h"

// What the control puts into a saved template before it runs. It relies on the names that the designer gives.

namespace qpx::reportpane {

/// Gives the letter in the current row the font of the template's field for the recipient's name.
void applyLetterFont(const reportkit::Report& report, data::Recordset& rows);

void bindRows(const reportkit::Report& report, data::RecordsetPtr rows);

/// A page header without the label for it shows nothing.
void showFilterCriteria(const reportkit::Report& report, const std::string& criteria);

void setBackground(const reportkit::Report& report, forms::PicturePtr picture);

/// Points each signature control at the server's picture of the signature that the current row names, and waits for it.
/// Events are served meanwhile. `location` is the hosting page's.
void loadSignatureImages(const reportkit::Report& report, const data::Recordset& rows, Object& location);

} // namespace qpx::reportpane
