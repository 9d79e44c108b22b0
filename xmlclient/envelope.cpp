#include "xmlclient/envelope.h"

#include "platform/automation/text.h"
#include "xmlclient/values.h"
#include "xmlclient/wire.h"

#include <algorithm>

namespace qpx::xmlclient {

namespace {

/// Nothing larger than a text is built from what has not been decrypted yet.
Variant readSealedValue(const xml::Element& parameters)
{
    constexpr std::array<std::string_view, 4> types{"String", "Null", "Nothing", "QPXNone"};
    const auto values = parameters.childElements();
    if (values.empty() || std::ranges::find(types, typeNameIn(*values.front())) == types.end())
        return {};
    return ValueReader().read(*values.front());
}

} // namespace

bool wantsEncryption(std::string_view cookies)
{
    constexpr std::string_view cookie = "KDQRZ=";
    const std::size_t found = cookies.find(cookie);
    if (found == std::string_view::npos)
        return false;
    const std::string_view value = cookies.substr(found + cookie.size(), 1);
    if (!text::isDigits(value))
        throw Error(ErrorCode::TypeMismatch);
    return value != "0";
}

xml::DocumentPtr sealCall(const xml::Document& call, Object& security, std::string& methodName)
{
    security.put("SendSide", true);
    security.call("SetAESPassPhrase");
    methodName = toString(security.call("AESPassPhrase"));
    const std::string encryptedCall = toString(security.call("AESEncrypt", call.xml()));
    methodName = toString(security.call("RSAEncrypt", methodName, serverKey));

    XMLDataClient envelope;
    envelope.ClassName = envelopeMarker;
    envelope.MethodName = methodName;
    envelope.Parameters->Add(encryptedCall);
    return envelope.QPXXMLDOM();
}

std::optional<SealedReply> scanReply(const xml::Document& reply)
{
    std::optional<SealedReply> sealed;
    for (const auto& element : replyRoot(reply, callObjectSource)->childElements()) {
        const std::string_view name = element->baseName();
        if (name == tag::error)
            throw readError(*element);
        if (name == tag::className) {
            const std::string className = element->text();
            if (className.starts_with(envelopeMarker))
                sealed = sealed.value_or(SealedReply());
            else if (text::length(className) >= envelopeMarker.size())
                break;
        } else if (sealed && name == tag::methodName) {
            sealed->passPhrase = element->text();
        } else if (sealed && name == tag::parameters) {
            sealed->document = readSealedValue(*element);
        }
    }
    return sealed;
}

std::string unsealReply(const SealedReply& reply, Object& security)
{
    const Variant passPhrase = security.call("RSADecrypt", reply.passPhrase, clientKey);
    security.put("SendSide", false);
    security.put("AESPassPhrase", passPhrase);
    security.call("SetAESPassPhrase");
    std::string document = toString(security.call("AESDecrypt", reply.document));
    if (text::trim(document).empty())
        throw invalidResponse(callObjectSource);
    return document;
}

} // namespace qpx::xmlclient
