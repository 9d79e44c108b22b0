#pragma once

#include "platform/reportkit/model/report.h"
#include "platform/reportkit/viewer/tool.h"

namespace qpx::reportkit {

/// Shows the pages of a report below a toolbar.
///
/// The toolbar has 21 positions of its own: 11 to 13 are zoom out, zoom in and the zoom box, 15 to 17 are previous
/// page, next page and the page box, and the rest are spacers.
class Viewer : public forms::Control {
public:
    /// Besides a percentage from 10 to 800, the zoom may be one of these.
    static constexpr std::int32_t pageWidth = -1;
    static constexpr std::int32_t wholePage = -2;

    Viewer();
    ~Viewer() override;

    const std::shared_ptr<Report>& ReportSource() const { return report_; }
    /// Runs a report that has no pages yet, and shows its first page. The report that is shown already stays where it
    /// is. One without pages says so. An error of the run leaves the viewer blank.
    void setReportSource(std::shared_ptr<Report> report);
    void Clear() { setReportSource(nullptr); }
    /// None without a report.
    std::span<const Page> Pages() const;

    /// The shown report's own printer, so that whatever is set on either holds for the next print.
    ReportPrinter& Printer() { return report_ ? report_->Printer : sparePrinter_; }
    /// Returns false if the user cancelled the dialog. Having nothing to print is an error.
    bool PrintReport(bool showDialog);

    std::int32_t Zoom() const;
    /// Any other number is the invalid-property-value error.
    void setZoom(std::int32_t zoom);
    /// Whether the hyperlink under the pointer lights up. It does not at first.
    void setHighlightsLinks(bool highlights);
    /// Whether a line runs around the pages' area. It does at first.
    void setBordered(bool bordered);

    /// A position that does not exist is the subscript error.
    Tool& tool(std::size_t position);
    /// Inserts a button, and moves the tools from that position on by one.
    Tool& insertTool(std::size_t position, const std::string& caption);

    /// An inserted tool has been clicked.
    Event<const Tool&> ToolClick;
    /// The mouse button and the link's text. The handler may replace the report.
    Event<std::int16_t, const std::string&> HyperLink;
    /// A report with pages has been given to the viewer, and is ready to be printed or exported.
    Event<> ToolbarReset;

    /// The cells are the texts of the current page, a row for each printed section.
    void completeReading(forms::Reading& reading) const override;
    /// A hyperlink goes by its text.
    std::optional<forms::PaintedPart> findPart(const std::string& name) override;

private:
    Tool& insert(std::size_t position, std::unique_ptr<forms::Peer> peer);

    std::vector<std::unique_ptr<Tool>> tools_;
    std::shared_ptr<Report> report_;
    ScopedConnection pageChanges_;
    ReportPrinter sparePrinter_;
};

} // namespace qpx::reportkit
