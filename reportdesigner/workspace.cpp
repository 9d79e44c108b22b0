/*
 * Answers what the designer's functions ask of the shared state: which kind of template is open,
 * where its named controls are and how large its paper is. Sizes are worked out on each call from
 * the page measures in inches and the open report's margins.
 */
#include "reportdesigner/workspace.h"

#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"

namespace qpx::reportdesigner {
namespace {

constexpr forms::Size designSize = reportkit::Designer::comfortableSize;

constexpr std::pair<std::string_view, Kind> kinds[] = {
    {"reports", Kind::Report},       {"labels", Kind::Label},   {"letters", Kind::Letter},
    {"claimforms", Kind::ClaimForm}, {"rxforms", Kind::RxForm}, {"correspondence letterheads", Kind::Letterhead},
};

} // namespace

Workspace::Workspace()
    : UserControl(designSize),
      ARDesigner(add<reportkit::Designer>("ARDesigner", {0, 0, designSize.width, designSize.height}))
{
}

Kind Workspace::kind() const
{
    // Case does not matter: "Labels" gives Label. A code that is not in the table gives Other,
    // which ranks after Letter and so passes for a form wherever the order is compared.
    for (const auto& [code, kind] : kinds) {
        if (text::equalsIgnoringCase(reportTypeCode, code))
            return kind;
    }
    return Kind::Other;
}

bool Workspace::isOrdinaryReport() const
{
    return kind() == Kind::Report && !text::equalsIgnoringCase(viewName, "dssuperbill");
}

reportkit::RichEdit& Workspace::letterBody() const
{
    return *detail().Controls.Item<reportkit::RichEdit>(names::letterBody);
}

reportkit::Image& Workspace::background() const
{
    return *detail().Controls.Item<reportkit::Image>(names::background);
}

Twips Workspace::pageWidth() const
{
    return inchesToTwips(vPageWidth);
}

Twips Workspace::pageHeight() const
{
    return inchesToTwips(vPageHeight);
}

Twips Workspace::printableWidth() const
{
    const auto& page = report().PageSettings;
    // The factor 1.0 moves the subtraction into doubles, so a result out of range reaches toLong
    // instead of overflowing. A width of 12240 with margins of 720 leaves 10800.
    return toLong(1.0 * pageWidth() - page.LeftMargin - page.RightMargin);
}

Twips Workspace::printableHeight() const
{
    const auto& page = report().PageSettings;
    return toLong(1.0 * pageHeight() - page.TopMargin - page.BottomMargin);
}

Twips inchesToTwips(const Variant& inches)
{
    return toLong(toSingle(toDouble(inches) * forms::twipsPerInch));
}

bool isCode(const Variant& value, int code)
{
    // Text that is no number gives false and never reaches the conversion.
    return isNumeric(value) && toDouble(value) == code;
}

void tellUser(const std::string& text)
{
    forms::showMessage(text, "QPXReportDesigner");
}

} // namespace qpx::reportdesigner
