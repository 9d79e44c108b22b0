#pragma once

// The names that several topics know. Stored templates and the report viewer rely on them too.

namespace qpx::reportdesigner::names {

constexpr auto reportHeader = "ReportHeader";
constexpr auto pageHeader = "PageHeader";
constexpr auto detail = "Detail";
constexpr auto pageFooter = "PageFooter";
constexpr auto reportFooter = "ReportFooter";

constexpr auto dataControl = "dcRptData";
constexpr auto letterBody = "RichEdit1";
constexpr auto background = "imgBackground";
constexpr auto title = "lblReportTitle";
constexpr auto filterCriteria = "lblFilterCriteria";
constexpr auto authorSignature = "svgSignature";

// A stamp follows each of these.
constexpr auto rulePrefix = "fldRule";
constexpr auto percentPrefix = "fldPercent";
constexpr auto calcPrefix = "fldCalcField";
constexpr auto templateEquationPrefix = "fldTemplateEquationField";
constexpr auto firstOperandPrefix = "fldFirstField";
constexpr auto secondOperandPrefix = "fldSecondField";
/// A template equation is recognised by less than its whole prefix.
constexpr auto templateEquationStem = "fldTemplateEquation";

// The columns without which a letterhead is no letterhead.
constexpr auto recipientColumn = "Recipient: Name";
constexpr auto enclosuresColumn = "Letter: Enclosures";
constexpr auto carbonCopyColumn = "Letter: Carbon Copy";

} // namespace qpx::reportdesigner::names
