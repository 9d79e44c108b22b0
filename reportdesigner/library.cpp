/*
 * Registers the report designer class under its automation name.
 */
#include "platform/automation/classes.h"
#include "reportdesigner/report_designer.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::reportdesigner::ReportDesigner>("QPXReportDesigner.ReportDesigner");
}
