#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/buttons.h"
#include "reportpane/print_desk.h"
#include "reportpane/toolbar.h"

namespace qpx::reportpane {

/// A Boolean parameter that counts only when it is True itself: the number 1 does not.
struct StrictBoolean {
    bool value = false;
};

/// Shows a list, a saved template or saved pages, and lets the user print and export them.
class CtlReportPane : public forms::UserControl {
public:
    static constexpr auto progId = "Ledgerscope.ctlReportPane";

    CtlReportPane();

    const TypeInfo& type() const override;
    void writeProperties(PropertyBag& bag) const override;

    /// The viewer fills the control until it is given a size of its own, in pixels.
    void setViewerWidth(std::int16_t iWidth);
    void setViewerHeight(std::int16_t iHeight);

    /// A type mismatch until a recordset has been given.
    data::RecordsetPtr rptRecordset() const;
    void setRptRecordset(data::RecordsetPtr rs);

    void BuildReport(data::RecordsetPtr rs, bool bIncludeHyperlinks, StrictBoolean bBackground);
    void LoadActiveReport(const Variant& oRpt);
    void LoadCustomReport(const Variant& oRpt, bool bAutoPrint, bool bStampAccounts,
                          const std::string& sFilterCriteria);
    void PrintReport(const std::optional<Variant>& sPrinterName);
    void RunCustomTemplate(const Variant& templateid, const Variant& templatetype, const Variant& bPrintDialog,
                           data::RecordsetPtr rs, StrictBoolean bBackground, bool bAutoPrint, bool bStampAccounts,
                           const std::string& sFilterCriteria, std::optional<bool> bLoadBackground,
                           const std::optional<Variant>& iTemplateVersionID, const std::optional<Variant>& rByte,
                           std::optional<bool> bLoadTempBackground,
                           const std::optional<std::string>& sBackgroundImagePath, std::optional<bool> bSigned);

    reportkit::Viewer& arv;

protected:
    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void resized() override;

private:
    std::shared_ptr<reportkit::Report> newReport();
    void shrinkViewer();

    void arv_ToolClick(OwnTool tool);
    void arv_HyperLink(const std::string& link);
    void Command1_Click();

    forms::Button& Command1;
    PrintDesk printing_{*this, arv};
    std::shared_ptr<reportkit::Report> rptCurrent;
    Variant recordset_;
    ObjectPtr XMLExecObject;
    bool AutoPrint = false;
    bool bReportExported = false;
    std::optional<forms::Twips> viewerWidth_;
    std::optional<forms::Twips> viewerHeight_;
};

} // namespace qpx::reportpane
