#pragma once

#include "platform/xml/document.h"

// The vocabulary of the call document, and what both of its readers need: XMLDataClient and the envelope scan.

namespace qpx::xmlclient {

namespace tag {
constexpr std::string_view root = "QPXEXEC";
constexpr std::string_view className = "CLASSNAME";
constexpr std::string_view methodName = "METHODNAME";
constexpr std::string_view parameters = "PARAMETERS";
constexpr std::string_view parameter = "PARAMETER";
constexpr std::string_view returnValue = "RETURNVALUE";
constexpr std::string_view error = "QPXERROR";
constexpr std::string_view security = "QPXSECURITY";
constexpr std::string_view arrayData = "ARDATA";
} // namespace tag

// Pages test for these two sources, so both keep their spelling.
constexpr auto callObjectSource = "QPXXMLClient.QPEXExecute";
constexpr auto dataClientSource = "QPXXML.XMLDataClient";

/// "Invalid response from server".
Error invalidResponse(const std::string& source);

/// The one top node of a reply. A document with more or fewer, or one that is no reply at all, is an invalid response.
xml::ElementPtr replyRoot(const xml::Document& reply, const std::string& source);

/// The attribute with this local name, under any prefix.
std::optional<std::string> localAttribute(const xml::Element& element, std::string_view name);

void writeError(xml::Element& root, const Error& error);
/// The error that a QPXERROR element carries, with `prefix` before its description.
Error readError(const xml::Element& element, const std::string& prefix = {});

} // namespace qpx::xmlclient
