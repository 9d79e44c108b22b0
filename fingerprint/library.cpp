/*
 * Registers the client class under the name that IClient::type() describes.
 */
#include "fingerprint/client.h"
#include "platform/automation/classes.h"

void qpxRegisterClasses()
{
    qpx::registerClass<qpx::fingerprint::IClient>("QPXFingerPrintClient.IClient");
}
