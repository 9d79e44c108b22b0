#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qpx::http {

/// An http or https address.
struct Url {
    /// "http" or "https".
    std::string scheme = "http";
    /// In lower case.
    std::string host = "localhost";
    /// Only when the address names one.
    std::optional<std::uint16_t> port;
    std::string path = "/";
    /// Without the question mark.
    std::string query;

    /// Raises an Error for text that is no address, or that has another scheme.
    static Url parse(std::string_view text);

    std::string text() const;
    /// The host, and the port if there is one: "example.org:8080".
    std::string authority() const;
    bool isSecure() const { return scheme == "https"; }
};

/// Percent-encodes everything but letters, digits and "-._~", so that the text can stand as a value in a query.
std::string encodeQueryValue(std::string_view text);

} // namespace qpx::http
