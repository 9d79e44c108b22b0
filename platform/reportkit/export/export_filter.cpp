/*
 * Picks the writer for the chosen format, lets it build the whole content first, and only then has
 * the target file replaced with it.
 */
#include "platform/reportkit/export/export_filter.h"

#include "platform/system/files.h"

namespace qpx::reportkit {

void ExportFilter::Export(std::span<const Page> pages) const
{
    if (pages.empty())
        throw Error(ErrorCode::InvalidCall, "There are no pages to export");
    const auto write = format == ExportFormat::Pdf ? toPdf : format == ExportFormat::Spreadsheet ? toWorkbook : toRtf;
    system::replaceFile(system::nativePath(FileName), write(pages));
}

} // namespace qpx::reportkit
