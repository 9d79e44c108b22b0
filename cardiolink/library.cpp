#include "cardiolink/control.h"
#include "platform/automation/classes.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::cardiolink::QPXWACtl>("CardioLinkCtl.QPXWACtl");
}
