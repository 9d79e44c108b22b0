/*
 * Keeps one page's cookies and decides which of them go with a request or to a script. Text from a
 * script and from a Set-Cookie header both end in setCookie, which adds, replaces or removes one
 * entry; cookies and cookieHeaderFor read the same list back through joinCookies. The fetch code
 * takes in a reply's cookies before it follows a redirect, so the next step already carries them.
 */
#include "platform/http/page.h"

#include "platform/automation/text.h"
#include "platform/http/failure.h"

#include <curl/curl.h>

#include <algorithm>
#include <ctime>

namespace qpx::http {

namespace {

struct Pair {
    std::string name;
    std::string value;
};

// Only the first equals sign divides, so "a=b=c" gives the name "a" and the value "b=c". Text
// without one is all name, as with "secure".
Pair splitPair(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {text::trim(text), ""};
    return {text::trim(text.substr(0, equals)), text::trim(text.substr(equals + 1))};
}

bool saysExpired(const Pair& attribute)
{
    if (text::equalsIgnoringCase(attribute.name, "max-age"))
        return attribute.value == "0" || attribute.value.starts_with('-');
    if (!text::equalsIgnoringCase(attribute.name, "expires"))
        return false;
    // The server's dates are universal time, which the system's clock does not tell.
    const std::time_t expiry = curl_getdate(attribute.value.c_str(), nullptr);
    // curl_getdate gives -1 for a date that it cannot read, and such a date removes nothing.
    return expiry != -1 && expiry <= std::time(nullptr);
}

} // namespace

void Page::setConnectTo(std::string_view hostAndPort)
{
    const std::size_t colon = hostAndPort.rfind(':');
    if (colon == std::string_view::npos || !text::isDigits(hostAndPort.substr(colon + 1)))
        throw errorFor(Failure::InvalidAddress, "Not a host and a port: " + std::string(hostAndPort));
    // Assigned only once parsing has succeeded, so a bad address leaves the earlier route in
    // force.
    connectTo_ = Url::parse("http://" + std::string(hostAndPort)).authority();
}

std::string Page::cookies() const
{
    return joinCookies(url_.isSecure(), false);
}

void Page::setCookie(std::string_view text)
{
    // Nothing after a line break may reach a request's headers.
    const auto pieces = text::split(text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3))), ";");
    if (pieces.empty())
        return;
    const auto [name, value] = splitPair(pieces.front());
    if (name.empty())
        return;

    Cookie cookie{name, value};
    bool expired = false;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Pair attribute = splitPair(pieces[i]);
        cookie.secure |= text::equalsIgnoringCase(attribute.name, "secure");
        cookie.httpOnly |= text::equalsIgnoringCase(attribute.name, "httponly");
        expired |= saysExpired(attribute);
    }

    // The name alone identifies a cookie, since path and domain are not kept: "a=2; path=/x"
    // replaces "a=1; path=/".
    const auto earlier = std::ranges::find(cookies_, name, &Cookie::name);
    if (earlier == cookies_.end()) {
        if (!expired)
            cookies_.push_back(std::move(cookie));
    } else if (expired) {
        cookies_.erase(earlier);
    } else {
        *earlier = std::move(cookie);
    }
}

std::string Page::cookieHeaderFor(const Url& url) const
{
    return isOwnHost(url) ? joinCookies(url.isSecure(), true) : "";
}

void Page::receiveCookie(const Url& url, std::string_view header)
{
    if (isOwnHost(url))
        setCookie(header);
}

// A cookie must pass both tests, so one marked httpOnly stays hidden from scripts even on a secure
// page.
std::string Page::joinCookies(bool withSecure, bool withHttpOnly) const
{
    std::vector<std::string> pairs;
    for (const Cookie& cookie : cookies_) {
        if ((withSecure || !cookie.secure) && (withHttpOnly || !cookie.httpOnly))
            pairs.push_back(cookie.name + "=" + cookie.value);
    }
    return text::join(pairs, "; ");
}

Page& page()
{
    static Page page;
    return page;
}

} // namespace qpx::http
