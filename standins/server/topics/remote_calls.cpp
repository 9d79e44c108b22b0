// The pages that take call documents, plain or in an envelope.

#include "platform/automation/text.h"
#include "platform/security/encrypt.h"
#include "standins/server/site.h"
#include "xmlclient/envelope.h"
#include "xmlclient/reply.h"
#include "xmlclient/wire.h"

namespace qpx::standins {
namespace {

using xmlclient::XMLDataClient;

// Takes call documents posted to three pages, runs the named site method and sends back a document
// with the result. The page handler checks the session first, then passes the body to answer,
// which reads it and takes the plain or the enveloped path. An envelope's content, once decrypted,
// goes through answer again, so an inner call runs and fails just as a plain one does. The message
// object that was read is also the one that is written back.
constexpr auto loginPage = "/TarskPractice/security/login.asp";

/// The stand-in knows no users: every session is good, except one that says that it is not.
bool isRefused(const PageRequest& request)
{
    return text::contains(request.cookies, "session=expired");
}

std::string refusal()
{
    const auto document = XMLDataClient().QPXXMLDOM();
    document->documentElement()->appendElement(xmlclient::tag::security)->setAttribute("REDIRECT", loginPage);
    return document->xml();
}

std::string errorReply(const std::string& className, const Error& error)
{
    XMLDataClient reply;
    reply.ClassName = className;
    const auto document = reply.QPXXMLDOM();
    xmlclient::writeError(
        *document->documentElement(),
        Error(error.number(), error.source().empty() ? className : error.source(), error.description()));
    return document->xml();
}

// Declared ahead because answerEnvelope and answer call each other.
std::string answer(Site& site, const std::string& callText);

std::string answerPlain(Site& site, XMLDataClient& message)
{
    Call call(message.Parameters->items());
    message.ReturnValue = site.invoke(message.ClassName, message.MethodName, call);
    // Has to follow the call, since a method may write to its arguments: saveTemplate, for one,
    // puts a new template's identifier into argument 0.
    message.setParameterArray(call.arguments());
    return message.QPXXMLDOM()->xml();
}

std::string answerEnvelope(Site& site, XMLDataClient& envelope)
{
    security::Encrypt security;
    // In an envelope the method name carries the AES passphrase, encrypted with RSA. It must be in
    // place before the call document can be decrypted.
    security.AESPassPhrase = security.RSADecrypt(envelope.MethodName, std::string(xmlclient::serverKey));
    security.SetAESPassPhrase();
    const std::string reply = answer(site, security.AESDecrypt(toString(envelope.Parameters->Item(1))));

    security.SendSide = true;
    security.SetAESPassPhrase();
    // Read after SetAESPassPhrase has run for the sending side, so the passphrase that travels is
    // the one the reply is encrypted with on the next line.
    envelope.MethodName = security.RSAEncrypt(security.AESPassPhrase, std::string(xmlclient::clientKey));
    envelope.setParameterArray(std::vector<Variant>{security.AESEncrypt(reply)});
    return envelope.QPXXMLDOM()->xml();
}

std::string answer(Site& site, const std::string& callText)
{
    // Stands outside the try block so that the handler can still name the class if a later step
    // fails.
    XMLDataClient message;
    try {
        message.read(xmlclient::loadReply(callText));
        // An error in the inner call is caught by the inner answer and travels back encrypted. One
        // in opening the envelope is caught below and goes back as a plain document.
        return message.ClassName == xmlclient::envelopeMarker ? answerEnvelope(site, message)
                                                              : answerPlain(site, message);
    } catch (...) {
        return errorReply(message.ClassName, Error::current());
    }
}

/// The call documents that the pages have taken, so that a page can tell that a call of its own never left.
int documentsReceived = 0;

const Topic remoteCalls([](Site& site) {
    for (const char* path : {"/TarskPractice/common/process.asp", "/TarskPractice/common/processAsync.asp",
                             "/TarskPractice/TarskReporting/classes/RptProcessClass.asp"}) {
        site.page(path, [&site](const PageRequest& request) {
            // Counted before the session is looked at, so a refused document counts too.
            ++documentsReceived;
            return PageReply{isRefused(request) ? refusal() : answer(site, request.body), "text/xml"};
        });
    }
    // Counts itself too.
    site.method("StandIn.Diagnostics", "Received", [](Call&) { return Variant(documentsReceived); });
});

} // namespace
} // namespace qpx::standins
