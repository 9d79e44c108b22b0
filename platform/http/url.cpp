/*
 * Splits address text into its parts with libcurl's URL parser, and puts them together again as
 * text. Parsing keeps the scheme, host, port, path and query, and drops a user name or a fragment.
 * Both ways that an address can be refused raise the same failure, InvalidAddress.
 */
#include "platform/http/url.h"

#include "platform/automation/text.h"
#include "platform/http/failure.h"

#include <curl/curl.h>

#include <memory>

namespace qpx::http {

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// The empty text when the address has no such part.
std::string partOf(CURLU* address, CURLUPart part)
{
    char* found = nullptr;
    curl_url_get(address, part, &found, 0);
    const CurlText owner(found, curl_free);
    // The string is copied out before `owner` frees libcurl's buffer.
    return found ? found : "";
}

} // namespace

Url Url::parse(std::string_view text)
{
    const std::string terminated = text::replaceAll(text::trim(text), " ", "%20");
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
    // libcurl reads up to the first NUL, so without this check the rest of the text would be
    // dropped silently. The flag lets unknown schemes through the parser, so that they reach the
    // scheme check below.
    if (terminated.find('\0') != std::string::npos ||
        curl_url_set(address.get(), CURLUPART_URL, terminated.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw errorFor(Failure::InvalidAddress, "The address is not valid: " + terminated);

    Url url{.scheme = partOf(address.get(), CURLUPART_SCHEME),
            .host = text::lower(partOf(address.get(), CURLUPART_HOST)),
            .path = partOf(address.get(), CURLUPART_PATH),
            .query = partOf(address.get(), CURLUPART_QUERY)};
    if (url.scheme != "http" && !url.isSecure())
        throw errorFor(Failure::InvalidAddress, "The address is neither http nor https: " + terminated);
    // libcurl gives a port here only when the text names one: "host:8080" sets 8080, while "host"
    // leaves the port unset, and authority() then writes none.
    if (const std::string port = partOf(address.get(), CURLUPART_PORT); !port.empty())
        url.port = static_cast<std::uint16_t>(std::stoi(port));
    return url;
}

std::string Url::text() const
{
    return scheme + "://" + authority() + path + (query.empty() ? "" : "?" + query);
}

std::string Url::authority() const
{
    return port ? host + ":" + std::to_string(*port) : host;
}

std::string encodeQueryValue(std::string_view text)
{
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, and a view
    // need not end in a NUL.
    if (text.empty())
        return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded)
        throw Error(ErrorCode::OutOfMemory);
    return encoded.get();
}

} // namespace qpx::http
