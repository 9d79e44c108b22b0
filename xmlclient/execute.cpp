#include "xmlclient/execute.h"

#include "common/server_address.h"
#include "platform/automation/classes.h"
#include "platform/automation/text.h"
#include "platform/http/request.h"
#include "platform/system/settings.h"
#include "xmlclient/data_client.h"
#include "xmlclient/envelope.h"
#include "xmlclient/markers.h"
#include "xmlclient/reply.h"

#include <algorithm>
#include <limits>

namespace qpx::xmlclient {

namespace {

constexpr auto asyncPath = "/TarskPractice/common/processAsync.asp";

std::shared_ptr<XMLDataClient> makeCall(const std::string& className, const std::string& methodName,
                                        Arguments arguments)
{
    auto call = std::make_shared<XMLDataClient>();
    call->ClassName = className;
    call->MethodName = methodName;
    for (const Argument& argument : arguments)
        call->Parameters->Add(argument.omitted() ? Variant(std::make_shared<QPXNone>()) : argument.value());
    return call;
}

Reply withoutDeclaration(Reply reply)
{
    if (const auto first = reply.document->firstChild(); first && first->baseName() == "xml")
        reply.document->removeChild(first);
    return reply;
}

void writeBack(const XMLDataClient& reply, Arguments arguments)
{
    const auto& values = reply.Parameters->items();
    for (std::size_t i = 0; i < std::min(arguments.size(), values.size()); ++i) {
        if (isNone(values[i]))
            continue;
        if (arguments[i].value().isObject() && !values[i].isObject())
            throw Error(ErrorCode::ObjectRequired);
        arguments[i].assign(values[i]);
    }
}

/// The elements from index 0 on. More than a 16-bit index can count have always been an overflow.
Bytes toByteArray(const Variant& value)
{
    const Array& array = value.array();
    if (array.rank() != 1 || array.bounds().front().upper < 0)
        throw Error(ErrorCode::SubscriptOutOfRange);
    const std::int32_t upper = array.bounds().front().upper;
    if (upper >= std::numeric_limits<std::int16_t>::max())
        throw Error(ErrorCode::Overflow);

    Bytes bytes(upper + 1);
    for (std::int32_t index = 0; index <= upper; ++index)
        bytes[index] = toByte(array.at(array.positionOf({&index, 1})));
    return bytes;
}

} // namespace

std::string QPXExecute::GetDebugServer() const
{
    const std::string name = text::trim(serverName_);
    return "http://" + (name.empty() ? system::settings().developmentServer : name);
}

Variant QPXExecute::QPXEXEC(std::string& className, std::string& methodName, Arguments arguments)
{
    // Built first, since building refuses what XML cannot carry, and a refused call changes nothing.
    const auto plain = makeCall(className, methodName, arguments)->QPXXMLDOM();
    m_bUseEncryption = false;
    if (Document)
        m_bUseEncryption = wantsEncryption(toString(Document->call("cookie")));

    if (m_bUseEncryption) {
        className = envelopeMarker;
        security_ = createObject("Corvanta.QPXSecurity.Encrypt");
    }
    // A script's request object may call us again before it answers, and so replace the member.
    const ObjectPtr security = security_;
    const auto outgoing = m_bUseEncryption ? sealCall(*plain, *security, methodName) : plain;

    Reply incoming = withoutDeclaration(post(*outgoing, Path));
    if (const auto sealed = scanReply(*incoming.document))
        incoming = loadReply(unsealReply(*sealed, required(security)));
    XMLDataClient reply;
    reply.read(incoming);

    Variant result = reply.ReturnValue;
    if (reply.FailedAuthenticate())
        result = refuseLogin(reply, "parentWindow");
    else
        writeBack(reply, arguments);
    if (m_bUseEncryption)
        security_ = nullptr;
    return result;
}

Variant QPXExecute::QPXEXECByteArray(const std::string& className, const std::string& methodName, Arguments arguments)
{
    XMLDataClient reply;
    reply.read(withoutDeclaration(post(*makeCall(className, methodName, arguments)->QPXXMLDOM(), Path)));
    if (reply.FailedAuthenticate())
        return refuseLogin(reply, "parentWindow");
    writeBack(reply, arguments);
    return toByteArray(reply.ReturnValue);
}

Variant QPXExecute::QPXEXECAsync(const std::string& className, const std::string& methodName, Arguments arguments)
{
    XMLDataClient reply;
    reply.read(post(*makeCall(className, methodName, arguments)->QPXXMLDOM(), asyncPath));
    return reply.FailedAuthenticate() ? refuseLogin(reply, "window") : Variant();
}

Reply QPXExecute::post(const xml::Document& call, std::string path) const
{
    const auto pageServer = common::serverAddress(Document);
    const std::string address = (pageServer ? *pageServer : GetDebugServer()) + path;

    const ObjectPtr request = XMLRequest;
    required(request).call("Open", "POST", address, false);
    request->call("setRequestHeader", "content-type", "text/xml");
    request->call("send", call.xml());
    // The platform's request object hands over the reply's text, so that its recordsets can be read as it loads.
    if (const auto own = std::dynamic_pointer_cast<http::Request>(request)) {
        Reply reply{xml::Document::create(), replyRecordsets()};
        own->loadResponse(*reply.document, reply.recordsets.get());
        return reply;
    }
    return {objectAs<xml::Document>(request->call("responseXML")), nullptr};
}

Variant QPXExecute::refuseLogin(const XMLDataClient& reply, std::string_view windowProperty) const
{
    if (Document)
        Document->child(windowProperty)->child("Top")->call("navigate", reply.RedirectPath());
    return std::make_shared<QPXXMLAuthReturn>();
}

} // namespace qpx::xmlclient
