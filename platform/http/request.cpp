/*
 * Runs a script's HTTP request in stages: Open fixes the method and address, setRequestHeader adds
 * to that message, and send waits for fetch and stores the reply that status, responseText and
 * responseXML read. Whether message_ and reply_ are set tells the stage reached, and a call out of
 * turn raises InvalidCall.
 */
#include "platform/http/request.h"

#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/http/page.h"
#include "platform/xml/document.h"

#include <algorithm>

namespace qpx::http {

namespace {

/// What HTTP allows as a method or as a header's name.
bool isToken(std::string_view text)
{
    // Line breaks, blanks and bytes beyond ASCII fail, so a name cannot split the request line or
    // a header.
    const auto allowed = [](char c) { return c > ' ' && c <= '~' && c != ':'; };
    return !text.empty() && std::ranges::all_of(text, allowed);
}

Url resolve(const std::string& address)
{
    if (address.starts_with('/'))
        return Url::parse(page().url().scheme + "://" + page().url().authority() + address);
    const bool hasScheme = address.find("://") < address.find('?');
    return Url::parse(hasScheme ? address : "http://" + address);
}

std::string bytesOf(const Variant& body)
{
    if (body.isArray()) {
        const Bytes bytes = toBytes(body);
        return {bytes.begin(), bytes.end()};
    }
    if (body.isNothing())
        return {};
    if (body.isObject()) {
        if (const auto document = std::dynamic_pointer_cast<xml::Document>(toObject(body)))
            return document->xml();
    }
    return toStringOrEmpty(body);
}

bool isAnsi(const Reply& reply)
{
    return text::containsIgnoringCase(reply.contentType, "windows-1252") ||
           text::containsIgnoringCase(reply.contentType, "iso-8859-1");
}

} // namespace

const TypeInfo& Request::type() const
{
    static const auto info = describe<Request>(progId)
                                 .method("Open", &Request::Open, {"Method", "Url", "Async"})
                                 .method("setRequestHeader", &Request::setRequestHeader, {"Header", "Value"})
                                 .method("send", &Request::send, {"Body"})
                                 .get("status", &Request::status)
                                 .get("responseText", &Request::responseText)
                                 .get("responseXML", &Request::responseXML);
    return info;
}

void Request::Open(const std::string& method, const std::string& address, std::optional<bool>)
{
    // Both are cleared before the checks, so a failed Open leaves nothing to send or read.
    message_.reset();
    reply_.reset();
    if (!isToken(method))
        throw Error(ErrorCode::InvalidCall, "Not a request method: " + method);
    // Upper case matters, because fetch compares the method with "GET" and "HEAD" exactly.
    message_ = Message{.method = text::upper(method), .url = resolve(address)};
}

void Request::setRequestHeader(const std::string& name, const std::string& value)
{
    if (!isToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw Error(ErrorCode::InvalidCall, "Not a request header: " + name);
    auto& headers = opened().headers;
    // Names match regardless of case, so setting "Accept" and then "accept" leaves only the
    // second.
    std::erase_if(headers, [&](const Header& header) { return text::equalsIgnoringCase(header.name, name); });
    headers.push_back({name, value});
}

void Request::send(const std::optional<Variant>& body)
{
    // Cleared first, so that a failed send does not leave the previous reply readable.
    reply_.reset();
    // A copy, because fetch takes the message over; message_ stays as opened for another send.
    Message message = opened();
    message.body = bytesOf(body.value_or(Variant()));
    reply_ = fetch(std::move(message));
}

std::int32_t Request::status() const
{
    return received().status;
}

std::string Request::responseText() const
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string& body = received().body;
    // The mark outweighs the declared charset: the bytes EF BB BF 41 give "A" even under
    // windows-1252.
    if (body.starts_with(byteOrderMark))
        return body.substr(byteOrderMark.size());
    return isAnsi(received()) ? text::fromAnsi(body) : body;
}

ObjectPtr Request::responseXML() const
{
    const auto document = xml::Document::create();
    loadResponse(*document);
    return document;
}

void Request::loadResponse(xml::Document& document, xml::ChildStream* stream) const
{
    // The charset stands in the HTTP header, which the body's bytes do not carry, so such a reply
    // is converted to text before parsing.
    if (isAnsi(received()))
        document.loadXML(responseText(), stream);
    else
        document.loadBytes(received().body, stream);
}

Message& Request::opened()
{
    if (!message_)
        throw Error(ErrorCode::InvalidCall, "The request has not been opened");
    return *message_;
}

const Reply& Request::received() const
{
    if (!reply_)
        throw Error(ErrorCode::InvalidCall, "The request has no reply");
    return *reply_;
}

} // namespace qpx::http
