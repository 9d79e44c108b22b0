#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/user_control.h"
#include "platform/reportkit/designer/designer.h"
#include "reportdesigner/elements.h"
#include "reportdesigner/names.h"

#include <map>

namespace qpx::reportdesigner {

struct Calculation;
class WizardForm;

/// What `reportTypeCode` stands for. All that follow Letter are forms, and keep the same rules.
enum class Kind { Report, Label, Letter, ClaimForm, RxForm, Letterhead, Other };

/// What dropped pseudo-fields leave behind for the wizards and for the page's rule builder.
struct Drops {
    // Whether a calculated field of the kind waits for its wizard.
    bool bAddPercent = false;
    bool bAddCalc = false;
    bool bAddTemplateEquation = false;
    bool bAddSubtotal = false;
    bool bAddGrandTotal = false;

    std::string sPercentSection;
    std::string sDropSection;
    std::string sRuleSection;
    // Of the last drop of any kind.
    Twips vDropLeft = 0;
    Twips vDropTop = 0;

    void notePosition(const Control& dropped)
    {
        vDropLeft = dropped.Left;
        vDropTop = dropped.Top;
    }
};

/// The design surface and the state that the control's topics share. Each topic is a set of functions over it.
class Workspace : public forms::UserControl {
public:
    Kind kind() const;
    /// The superbill is a report by kind, but is laid out as a form.
    bool isOrdinaryReport() const;

    Report& report() const { return *ARDesigner.report(); }
    Section& section(std::string_view name) const { return *report().Sections.Item(name); }
    Section& detail() const { return section(names::detail); }
    reportkit::RichEdit& letterBody() const;
    reportkit::Image& background() const;

    /// Brings `rptLayout` up to date with what the user sees.
    void mirrorLayout() const { ARDesigner.writeTo(required(rptLayout)); }

    // `vPageWidth` and `vPageHeight` in twips, and what the report's margins leave of them.
    Twips pageWidth() const;
    Twips pageHeight() const;
    Twips printableWidth() const;
    Twips printableHeight() const;

    reportkit::Designer& ARDesigner;

    ObjectPtr XMLExecObject;
    /// 0 for a new template.
    std::int16_t templateID = 0;
    std::string reportTypeCode;
    std::string viewName;
    /// While it is set, selecting a calculated field does not offer to edit it.
    bool bIsFromFormat = false;
    /// Only kept for the page.
    std::int16_t UserID = 0;

    std::string sUserID;
    /// The view's field list.
    data::RecordsetPtr rsData;
    /// The layout as it was opened or last mirrored.
    std::shared_ptr<Report> rptLayout;
    /// In inches, as the page gave them.
    Variant vPageWidth;
    Variant vPageHeight;
    /// A new template that has been neither formatted nor exported.
    bool bNewTemplate = false;

    Drops drops;
    /// The wizards that are loaded. A hidden one keeps what the user chose.
    std::map<const Calculation*, std::shared_ptr<WizardForm>> wizards;
    bool wizardRunning = false;

protected:
    Workspace();
};

Twips inchesToTwips(const Variant& inches);
/// Whether a value from the page is this number. One read from a form comes as text.
bool isCode(const Variant& value, int code);

/// A message box under the component's default title.
void tellUser(const std::string& text);

} // namespace qpx::reportdesigner
