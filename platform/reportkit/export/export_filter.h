#pragma once

#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

// Each of these gives the content of a file. There must be at least one page.

/// The pages as they print, with text that can be selected.
std::string toPdf(std::span<const Page> pages);
/// An Excel 97 workbook with a cell for each label and field. Page headers and footers are not repeated.
std::string toWorkbook(std::span<const Page> pages);
/// Tables and paragraphs that flow from page to page, so that a word processor can edit them.
std::string toRtf(std::span<const Page> pages);

enum class ExportFormat { Pdf, Spreadsheet, RichText };

/// Writes pages to a file.
struct ExportFilter {
    ExportFormat format = ExportFormat::Pdf;
    std::string FileName;

    /// An existing file is replaced only once the new one is complete. No pages are the invalid-call error.
    void Export(std::span<const Page> pages) const;
};

} // namespace qpx::reportkit
