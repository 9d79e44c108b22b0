/*
 * Lets the imaging control be created by its progId.
 */
#include "imaging/imaging_control.h"
#include "platform/automation/classes.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::imaging::QPXImagingCTL>(qpx::imaging::QPXImagingCTL::progId);
}
