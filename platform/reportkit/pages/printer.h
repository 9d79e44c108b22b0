#pragma once

#include "platform/printing/job_settings.h"
#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

enum class PageOrientation : std::int32_t { Default, Portrait, Landscape };

/// A choice of paper. A standard size code holds over the width and the height; 0 leaves any of them open.
struct PaperSettings {
    static constexpr std::int32_t userDefined = 256;

    std::int32_t PaperSize = 0;
    Twips PaperWidth = 0;
    Twips PaperHeight = 0;
    /// Landscape lays the longer side across. Otherwise the paper stands as it was given.
    PageOrientation Orientation = PageOrientation::Default;
};

/// Where and how pages are printed. Its paper serves a report whose page settings name none.
struct ReportPrinter : PaperSettings {
    /// Empty for the default printer.
    std::string DeviceName;
    std::int32_t Copies = 1;

    /// Lets the user choose the device and the copies, and returns whether the user confirmed.
    bool PrintDialog();

    /// Prints one job, on paper of the pages' own size.
    void print(std::span<const Page> pages) const;
};

} // namespace qpx::reportkit
