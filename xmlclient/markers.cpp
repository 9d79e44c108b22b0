#include "xmlclient/markers.h"

#include "platform/automation/describe.h"

namespace qpx::xmlclient {

const TypeInfo& QPXNone::type() const
{
    static const auto info = describe<QPXNone>("QPXXMLClient.QPXNone", "{0FA8843A-B370-4CA7-8146-E92577E43391}");
    return info;
}

bool isNone(const Variant& value)
{
    return value.isObject() && value.typeName() == "QPXNone";
}

const TypeInfo& QPXXMLAuthReturn::type() const
{
    static const auto info =
        describe<QPXXMLAuthReturn>("QPXXMLClient.QPXXMLAuthReturn", "{ABB52CC5-6262-4F4D-94DB-2212C4C72128}")
            .get("ReturnValue", [](QPXXMLAuthReturn&) { return Variant(); })
            .get("EOF", [](QPXXMLAuthReturn&) { return true; })
            .get("BOF", [](QPXXMLAuthReturn&) { return true; })
            .get("RecordCount", [](QPXXMLAuthReturn&) { return 0; });
    return info;
}

} // namespace qpx::xmlclient
