/*
 * Lets clients create a LabelMaker by its progId.
 */
#include "labelmaker/label_maker.h"
#include "platform/automation/classes.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::labelmaker::LabelMaker>(qpx::labelmaker::LabelMaker::progId);
}
