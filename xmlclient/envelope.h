#pragma once

#include "xmlclient/data_client.h"

// An encrypted call or reply travels inside an ordinary call document, the envelope: the marker as its class name, the
// encrypted pass phrase as its method name, and the encrypted document as its one parameter.

namespace qpx::xmlclient {

constexpr std::string_view envelopeMarker = "KDQRZ020112";
/// The identifiers of the keys under which pass phrases travel to the server and back.
constexpr std::string_view serverKey = "PLVALG";
constexpr std::string_view clientKey = "AYRRQH";

/// Whether the page's cookies ask for encryption. A switch that is not a digit is a type mismatch.
bool wantsEncryption(std::string_view cookies);

/// Encrypts the call document and returns its envelope. `methodName` ends up holding the encrypted pass phrase.
xml::DocumentPtr sealCall(const xml::Document& call, Object& security, std::string& methodName);

struct SealedReply {
    std::string passPhrase;
    Variant document;
};

/// Looks through a reply until it is known to be plain. An error element met on the way is raised as it stands.
std::optional<SealedReply> scanReply(const xml::Document& reply);

/// The XML text of the real reply.
std::string unsealReply(const SealedReply& reply, Object& security);

} // namespace qpx::xmlclient
