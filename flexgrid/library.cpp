/*
 * Registers the grid control's class under the name "QPXFlexGrid.UserControl2".
 */
#include "flexgrid/user_control2.h"
#include "platform/automation/classes.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::flexgrid::UserControl2>("QPXFlexGrid.UserControl2");
}
