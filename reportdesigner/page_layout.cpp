/*
 * Moves page settings between the formatting form and the report: margins, paper, orientation and
 * section heights. saveFormattingOptions applies the whole form in a fixed order, with margins and
 * page size set before setPrinterOptions fits the paper and the print width. checkExtraSpace
 * stands apart: it compares section heights with neededHeight and, after a yes, removeExtraSpace
 * shrinks them by the same measure.
 */
#include "reportdesigner/page_layout.h"

#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"
#include "reportdesigner/grouping.h"
#include "reportdesigner/page_header.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::PageOrientation;

std::string commaList(std::initializer_list<std::int32_t> numbers)
{
    std::vector<std::string> texts;
    for (const std::int32_t number : numbers)
        texts.push_back(toString(number));
    return text::join(texts, ",");
}

/// A quarter of an inch below the lowest label or field.
Twips neededHeight(const Section& section)
{
    constexpr Twips allowance = 360;
    // Starting from 0, a section without labels or fields needs just the allowance. A lowest edge
    // at 900 needs 1260. Other kinds of control are not counted.
    Twips bottom = 0;
    for (const auto* control : controlsOf<reportkit::PlainTextControl>(section))
        bottom = std::max(bottom, control->bounds().bottom());
    return bottom + allowance;
}

void removeExtraSpace(Workspace& workspace)
{
    // The page's own events run while the question waits, and may have opened another template meanwhile.
    workspace.mirrorLayout();
    if (!workspace.isOrdinaryReport())
        return;
    // The minimum can only shrink a section: with 1260 needed, a height of 2000 becomes 1260 and
    // one of 500 stays.
    for (const auto& section : workspace.report().Sections)
        section->Height = std::min(section->Height, neededHeight(*section));
}

} // namespace

void saveFormattingOptions(Workspace& workspace, const std::string& rptTitle, const std::string& titleReplace,
                           bool bIncludePageNumber, bool bIncludeDate, bool bIncludeTime, const Variant& iTopMargin,
                           const Variant& iBottomMargin, const Variant& iLeftMargin, const Variant& iRightMargin,
                           const Variant& iSelectedPageWidth, const Variant& iSelectedPageHeight,
                           const Variant& iOrientation, const std::string& groupXMLStr)
{
    // Other kinds of template skip the title and the header items. An empty title leaves the
    // present one alone.
    if (workspace.isOrdinaryReport()) {
        if (!rptTitle.empty())
            addReportTitle(workspace, rptTitle, titleReplace);
        setPageHeaderOptions(workspace, bIncludePageNumber, bIncludeDate, bIncludeTime);
        // Cleared only after setPageHeaderOptions has read it, so that the next save surveys the
        // header instead of taking it for empty.
        workspace.bNewTemplate = false;
    }
    setMargins(workspace, iTopMargin, iBottomMargin, iLeftMargin, iRightMargin);
    // Must precede setPrinterOptions, which asks the workspace for the page's size and printable
    // area.
    workspace.vPageWidth = iSelectedPageWidth;
    workspace.vPageHeight = iSelectedPageHeight;
    setPrinterOptions(workspace, iOrientation);
    setGroupBys(workspace, groupXMLStr);
    workspace.bIsFromFormat = false;
}

std::string getMargins(Workspace& workspace)
{
    const auto& page = workspace.report().PageSettings;
    return commaList({page.TopMargin, page.BottomMargin, page.LeftMargin, page.RightMargin});
}

void setMargins(Workspace& workspace, const Variant& iTopMargin, const Variant& iBottomMargin,
                const Variant& iLeftMargin, const Variant& iRightMargin)
{
    auto& page = workspace.report().PageSettings;
    // An input of 0.5 is stored as 720, and getMargins then reports 720, not 0.5.
    page.TopMargin = inchesToTwips(iTopMargin);
    page.BottomMargin = inchesToTwips(iBottomMargin);
    page.LeftMargin = inchesToTwips(iLeftMargin);
    page.RightMargin = inchesToTwips(iRightMargin);
}

std::string getPrinterSetup(Workspace& workspace)
{
    const auto& page = workspace.report().PageSettings;
    return commaList({page.PaperWidth, page.PaperHeight, static_cast<std::int32_t>(page.Orientation)});
}

void setPrinterOptions(Workspace& workspace, const Variant& iOrientation)
{
    auto& page = workspace.report().PageSettings;
    page.PaperSize = page.userDefined;
    // The paper is fitted first, then the print width, then a label's detail section, which takes
    // up the whole printable height.
    fitPaperToPage(workspace);
    resetSize(workspace);
    if (workspace.kind() == Kind::Label)
        workspace.detail().Height = workspace.printableHeight();
    // Code 2 means landscape; every other value counts as portrait.
    page.Orientation = isCode(iOrientation, 2) ? PageOrientation::Landscape : PageOrientation::Portrait;
}

void fitPaperToPage(Workspace& workspace)
{
    auto& page = workspace.report().PageSettings;
    page.PaperWidth = workspace.pageWidth();
    page.PaperHeight = workspace.pageHeight();
}

void resetSize(Workspace& workspace)
{
    workspace.report().PrintWidth = workspace.printableWidth();
    if (workspace.kind() == Kind::Letter)
        workspace.letterBody().Width = workspace.printableWidth();
}

void checkExtraSpace(Workspace& workspace)
{
    workspace.mirrorLayout();
    // The same measure as in removeExtraSpace, so the question comes up only if at least one
    // section would shrink.
    const auto hasExtraSpace = [](const auto& section) { return section->Height > neededHeight(*section); };
    if (!workspace.isOrdinaryReport() || std::ranges::none_of(workspace.report().Sections, hasExtraSpace))
        return;
    if (forms::askYesNo("There is extra blank space within some sections of this template.  Would you like to resize "
                        "these sections to remove the extra blank space?",
                        "TarskZaved"))
        removeExtraSpace(workspace);
}

} // namespace qpx::reportdesigner
