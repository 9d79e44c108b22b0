#pragma once

#include "platform/xml/document.h"

namespace qpx::xmlclient {

class XMLDataClient;
struct Reply;

/// The call object: it carries calls to the application server, and offers pages the client utilities besides.
/// Its published members are in execute_interface.cpp.
class QPXExecute : public Object {
public:
    const TypeInfo& type() const override;

    /// Whether the last QPXEXEC went encrypted.
    bool m_bUseEncryption = false;
    /// The hosting page's document.
    ObjectPtr Document;
    /// The request object that carries every call.
    ObjectPtr XMLRequest;
    /// The server page. It stays as last set, for every holder of this object.
    std::string Path = "/TarskPractice/common/process.asp";

    /// Names the server for when there is no page host.
    void SetServer(const std::string& name) { serverName_ = name; }
    std::string GetDebugServer() const;

    /// Calls a server method, writes the reply's parameters back and returns its result. When the page asks for
    /// encryption, the two names are overwritten with the envelope's.
    Variant QPXEXEC(std::string& className, std::string& methodName, Arguments arguments);
    /// Never encrypts, and turns the result into a byte array.
    Variant QPXEXECByteArray(const std::string& className, const std::string& methodName, Arguments arguments);
    /// Posts to the server's second page. It waits like the others, but takes neither result nor parameters back.
    Variant QPXEXECAsync(const std::string& className, const std::string& methodName, Arguments arguments);

private:
    Reply post(const xml::Document& call, std::string path) const;
    Variant refuseLogin(const XMLDataClient& reply, std::string_view windowProperty) const;

    std::string serverName_;
    ObjectPtr security_;
};

} // namespace qpx::xmlclient
