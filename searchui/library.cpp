/*
 * Registers CtlSearch under the same class name that its type() reports.
 */
#include "platform/automation/classes.h"
#include "searchui/ctl_search.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::searchui::CtlSearch>("QPXSearchUI.CtlSearch");
}
