#include "xmlclient/execute.h"

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/system/network.h"
#include "xmlclient/utilities.h"

namespace qpx::xmlclient {

namespace {

using Self = QPXExecute;

auto pageSetupReader(const char* name)
{
    return [name](Self&) { return Variant(readPageSetup(name)); };
}

auto pageSetupWriter(const char* name)
{
    return [name](Self&, const Variant& value) { writePageSetup(name, toString(value)); };
}

void SetPrintPageFooter(Self&, const Variant& footer)
{
    writePageSetup("footer", toString(footer));
    writePageSetup("margin_bottom", ".25");
}

std::string GetRegistryKeyString(Self&, const std::string& hiveName, const std::string& key, const std::string& name)
{
    const auto hive = system::hiveNamed(hiveName);
    return hive && *hive != system::Hive::ClassesRoot ? GetRegString(*hive, key, name) : "";
}

/// For the methods that pages know as functions, though they give nothing.
auto withEmptyResult(void (*action)())
{
    return [action](Self&) {
        action();
        return Variant();
    };
}

/// Pages still ask for their message counts, but nothing runs the poll (see message_poll.h).
Variant noMessages(Self&, std::int32_t, const Variant&, const Variant&, const Variant&)
{
    return {};
}

} // namespace

const TypeInfo& QPXExecute::type() const
{
    static const ParameterNames call{byRef("ClassName"), byRef("MethodName"), "Parameters"};
    static const ParameterNames counts{byRef("lUserID"), byRef("lMessageOut"), byRef("lDocumentsInStaging"),
                                       byRef("lOpenTasks")};
    static const auto info =
        describe<Self>("QPXXMLClient.QPXExecute", "{C0F7F2AF-8A75-44FA-9FA1-AF3DD1C36A00}")
            .set("Document", &Self::Document, {byRef("value")})
            .get("Document", &Self::Document)
            .set("XMLRequest", &Self::XMLRequest, {byRef("value")})
            .get("XMLRequest", &Self::XMLRequest)
            .let("Path", &Self::Path, {byRef("value")})
            .get("Path", &Self::Path)
            .method("SetServer", &Self::SetServer, {"sServerName"})
            .method("QPXEXECAsync", &Self::QPXEXECAsync, call)
            .method("QPXEXEC", &Self::QPXEXEC, call)
            .method("GetDebugServer", &Self::GetDebugServer)
            .property("m_bUseEncryption", &Self::m_bUseEncryption)
            .method("IsThereANetworkConnection", [](Self&) { return system::isNetworkAlive(); })
            .method("IsServerReachable",
                    [](Self&, const std::string& server) { return system::isDestinationReachable(server); },
                    {"strServer"})
            .get("QPXClientFileSystem", [](Self&) { return createObject("Scripting.FileSystemObject"); })
            .method("QPXEXECByteArray", &Self::QPXEXECByteArray, call)
            .method("GetMessageForcedCheck", noMessages, counts)
            .method("GetMessage", noMessages, counts)
            .method("GetUnreadMessageCount", [](Self&, std::int32_t) { return 0; }, {byRef("lUserID")})
            .method("SetPrintPageHeader", pageSetupWriter("header"), {byRef("vNewHeader")})
            .method("GetPrintPageHeader", pageSetupReader("header"))
            .method("SetPrintPageFooter", SetPrintPageFooter, {byRef("vNewFooter")})
            .method("GetPrintPageFooter", pageSetupReader("footer"))
            .method("SetPrintPageLeftMargin", pageSetupWriter("margin_left"), {byRef("vNewLeftMargin")})
            .method("GetPrintLeftMargin", pageSetupReader("margin_left"))
            .method("SetPrintPageRightMargin", pageSetupWriter("margin_right"), {byRef("vNewRightMargin")})
            .method("GetPrintRightMargin", pageSetupReader("margin_right"))
            .method("GetRegistryKeyString", GetRegistryKeyString,
                    {byRef("sKeyHive"), byRef("sKeyPath"), byRef("sKeyName")})
            .method("CreateObjectWrapper",
                    [](Self&, const Variant& progId) { return Variant(createObject(toString(progId))); },
                    {byRef("strProgID")})
            .method("IsThisATabletPC", [](Self&) { return Variant(IsTabletPC()); })
            .method("DeleteTempFiles", withEmptyResult(DeleteTempFiles))
            .method("KillBrowser", withEmptyResult(KillBrowser))
            .method("StartDOVAR", [](Self&, const std::string& server) { StartDOVAR(server); }, {byRef("ServerName")});
    return info;
}

} // namespace qpx::xmlclient
