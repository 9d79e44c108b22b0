/*
 * Registers the search control under the name its type description carries.
 */
#include "platform/automation/classes.h"
#include "usersearchui/ctl_search.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::usersearchui::CtlSearch>("QPXUserSearchUI.CtlSearch");
}
