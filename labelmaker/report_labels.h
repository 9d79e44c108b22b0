#pragma once

#include "platform/data/recordset.h"

// Labels as pages of a report.

namespace qpx::labelmaker {

struct ReportLayout;

extern const ReportLayout AddressLabel;
extern const ReportLayout FRPAddressLabel;
extern const ReportLayout ChartLabel;
extern const ReportLayout LabLabel;

/// Prints `count` rows, from the current one on, as one job with a page for each.
void printReportLabels(const ReportLayout& layout, const data::RecordsetPtr& rows, std::int32_t count,
                       const std::string& printerName);

} // namespace qpx::labelmaker
