#include "platform/automation/classes.h"
#include "xmlclient/data_client.h"
#include "xmlclient/execute.h"
#include "xmlclient/markers.h"

void qpxRegisterClasses()
{
    using namespace qpx::xmlclient;
    qpx::registerClass<QPXExecute>("QPXXMLClient.QPXExecute");
    qpx::registerClass<XMLDataClient>("QPXXMLClient.XMLDataClient");
    qpx::registerClass<QPXNone>("QPXXMLClient.QPXNone");
    qpx::registerClass<QPXXMLAuthReturn>("QPXXMLClient.QPXXMLAuthReturn");
}
