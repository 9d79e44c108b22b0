/*
 * Turns a click on an export tool into a file: it asks for a name and writes the viewer's pages in
 * the format that a table gives for the tool. Refusing and cancelling both return nothing, while
 * an exception passes to the caller.
 */
#include "reportpane/exporting.h"

#include "platform/forms/dialogs.h"
#include "platform/reportkit/export/export_filter.h"
#include "reportpane/codes.h"

namespace qpx::reportpane {
namespace {

using reportkit::ExportFormat;

struct FileKind {
    OwnTool tool;
    ExportFormat format;
    const char* filter;
    const char* defaultExtension;
};

// A tool that is to export needs a row here, as the format and the dialog's filter are looked up
// by tool.
constexpr FileKind fileKinds[] = {
    {OwnTool::Excel, ExportFormat::Spreadsheet, "Microsoft Excel Worksheet (*.xls)|*.xls", ".xls"},
    {OwnTool::Word, ExportFormat::RichText, "Rich Text Format (*.rtf)|*.rtf", ".rtf"},
    {OwnTool::Pdf, ExportFormat::Pdf, "Adobe PDF File (*.pdf)|*.pdf", ".pdf"},
};

constexpr forms::Twips widestForWord = 21 * forms::twipsPerInch;

} // namespace

std::optional<std::string> exportReport(OwnTool tool, const std::shared_ptr<reportkit::Report>& report,
                                        reportkit::Viewer& viewer)
{
    // The limit is 30240 twips, and a report of exactly that width passes.
    if (tool == OwnTool::Word && required(report).PrintWidth > widestForWord) {
        forms::showMessage(
            "You have too many visible fields selected.  You can not export a result set to Word that is "
            "more than 21 inches wide.",
            messageTitle);
        return std::nullopt;
    }

    const FileKind& kind = *std::ranges::find(fileKinds, tool, &FileKind::tool);
    const auto fileName = forms::askSaveFileName(kind.filter, kind.defaultExtension);
    if (!fileName || fileName->empty())
        return std::nullopt;

    // The pages come from the viewer, so it must show this report first.
    viewer.setReportSource(report);
    reportkit::ExportFilter{kind.format, *fileName}.Export(viewer.Pages());
    return fileName;
}

} // namespace qpx::reportpane
