/*
 * Registers the report control's class under its programmatic identifier.
 */
#include "platform/automation/classes.h"
#include "reportpane/ctl_report_pane.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::reportpane::CtlReportPane>(qpx::reportpane::CtlReportPane::progId);
}
