#pragma once

#include "platform/reportkit/model/section.h"
#include "platform/reportkit/pages/page_collection.h"
#include "platform/reportkit/pages/printer.h"

namespace qpx::reportkit {

/// What these leave open about the paper is taken from the report's printer, and failing that is upright Letter.
struct PageSetup : PaperSettings {
    Twips LeftMargin = 1440;
    Twips RightMargin = 1440;
    Twips TopMargin = 1440;
    Twips BottomMargin = 1440;
};

/// A layout, and the pages that it last gave. Make one with std::make_shared.
///
///     const auto field = report->Sections.Item("Detail")->Controls.Add<Field>();
///     field->DataField = "Amount";
///     field->Font.bold = true;
class Report : public Element {
public:
    static constexpr auto progId = "DDActiveReports2.ActiveReport";
    static constexpr auto interfaceName = "ActiveReport";

    /// Has the sections "PageHeader", "Detail" and "PageFooter".
    Report();
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    /// The sections, controls, page settings and scripts, in the layout format.
    Bytes SaveLayout() const;
    /// Takes the bytes that SaveLayout gave. Anything else is the invalid-file-format error, and changes nothing.
    void LoadLayout(const Variant& layout);
    /// As saving the other report's layout and loading it here: the recordset does not come along.
    void copyLayoutFrom(const Report& other);

    /// The paper and the margins that a run would use now.
    Sheet sheet() const;

    /// Makes the pages from the layout and the data control's rows, and changes neither. Pages that were loaded stay.
    void Run();

    /// Prints the pages, after a run if there are none or if the paper or the margins have changed since.
    /// Returns false if the user cancelled the dialog.
    bool PrintReport(bool showDialog);

    SectionList Sections;
    PageSetup PageSettings;
    /// The width of the sections. What does not fit between the margins continues on further pages.
    Twips PrintWidth = 9360;
    /// May hold the subs OnReportStart and OnReportEnd.
    std::string Script;

    ReportPrinter Printer;
    const std::shared_ptr<PageCollection> Pages = std::make_shared<PageCollection>();
};

} // namespace qpx::reportkit
