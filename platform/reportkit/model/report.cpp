/*
 * Builds a report's default sections, works out the sheet it prints on, and makes and prints its
 * pages. A run puts what the engine's runReport gives into Pages, and PrintReport reuses those
 * pages for as long as their sheet matches the current one.
 */
#include "platform/reportkit/model/report.h"

#include "platform/reportkit/engine/engine.h"

namespace qpx::reportkit {

namespace {

/// What the settings leave open is taken from `fallback`.
Size paperOf(const PaperSettings& settings, Size fallback)
{
    if (const auto standard = printing::paperOfCode(settings.PaperSize))
        return {standard->width, standard->height};
    return {settings.PaperWidth > 0 ? settings.PaperWidth : fallback.width,
            settings.PaperHeight > 0 ? settings.PaperHeight : fallback.height};
}

} // namespace

Report::Report()
{
    Name = "ActiveReport";
    Sections.Add("PageHeader", SectionType::PageHeader, 360);
    Sections.Add("Detail", SectionType::Detail, 2880);
    Sections.Add("PageFooter", SectionType::PageFooter, 360);
}

void Report::copyLayoutFrom(const Report& other)
{
    copyPropertiesFrom(other);
    Sections.copyFrom(other.Sections);
}

Sheet Report::sheet() const
{
    Size size = paperOf(PageSettings, paperOf(Printer, {printing::letterPaper.width, printing::letterPaper.height}));
    const auto orientation =
        PageSettings.Orientation != PageOrientation::Default ? PageSettings.Orientation : Printer.Orientation;
    // Only an upright paper is turned, so one that is already wider than tall stays as it is.
    if (orientation == PageOrientation::Landscape && size.height > size.width)
        std::swap(size.width, size.height);
    return {size, PageSettings.LeftMargin, PageSettings.TopMargin, PageSettings.RightMargin, PageSettings.BottomMargin};
}

void Report::Run()
{
    const auto self = keepAlive();
    if (!Pages->loaded())
        Pages->assign(runReport(*this));
}

bool Report::PrintReport(bool showDialog)
{
    const auto self = keepAlive();
    // The dialog comes before the check of the sheet, because sheet() reads the printer's paper
    // and orientation, which the user may change there.
    if (showDialog && !Printer.PrintDialog())
        return false;
    // Loaded pages print as they are even if their sheet differs, because Run leaves them alone.
    if (Pages->Count() == 0 || Pages->pages().front().sheet != sheet())
        Run();
    Printer.print(Pages->pages());
    return true;
}

} // namespace qpx::reportkit
