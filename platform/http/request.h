#pragma once

#include "platform/automation/object.h"
#include "platform/http/fetch.h"

namespace qpx::xml {
class ChildStream;
class Document;
} // namespace qpx::xml

namespace qpx::http {

/// The request object, "Microsoft.XMLHTTP". It can be opened and sent any number of times.
class Request : public Object {
public:
    static constexpr auto progId = "Microsoft.XMLHTTP";

    const TypeInfo& type() const override;

    /// Starts afresh. An address that begins with "/" lies on the page's server, and one without a scheme is http.
    /// Every request waits for its reply, whatever `asynchronous` says.
    void Open(const std::string& method, const std::string& address, std::optional<bool> asynchronous = {});
    void setRequestHeader(const std::string& name, const std::string& value);
    /// An array goes as its bytes, an XML document as its text, and any other value as UTF-8 text.
    void send(const std::optional<Variant>& body = {});

    std::int32_t status() const;
    std::string responseText() const;
    /// A new document at every read. It has no nodes when the reply is not well-formed XML.
    ObjectPtr responseXML() const;
    /// Loads the reply as responseXML does, and lets the stream take some of its elements as they load.
    void loadResponse(xml::Document& document, xml::ChildStream* stream = nullptr) const;

private:
    Message& opened();
    const Reply& received() const;

    std::optional<Message> message_;
    std::optional<Reply> reply_;
};

} // namespace qpx::http
