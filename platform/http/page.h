#pragma once

#include "platform/http/url.h"

#include <vector>

namespace qpx::http {

/// What a browser knows about the page that it shows: its address and its cookies. Requests to the page's host carry
/// the cookies and may change them; requests to any other host do neither.
class Page {
public:
    const Url& url() const { return url_; }
    void setUrl(Url url) { url_ = std::move(url); }
    bool isOwnHost(const Url& url) const { return url.host == url_.host; }

    /// Where requests for the page's host really go, as "HOST:PORT". Empty when they go to the host itself.
    const std::string& connectTo() const { return connectTo_; }
    /// Raises an Error for text of any other form.
    void setConnectTo(std::string_view hostAndPort);

    /// The cookies that a script may read, as "a=1; b=2".
    std::string cookies() const;
    /// Sets one cookie from text such as "a=1; path=/". An expiry in the past removes it.
    void setCookie(std::string_view text);

    /// The Cookie header of a request to `url`. Empty when there is nothing to send.
    std::string cookieHeaderFor(const Url& url) const;
    /// Takes a Set-Cookie header that came from `url`.
    void receiveCookie(const Url& url, std::string_view header);

private:
    struct Cookie {
        std::string name;
        std::string value;
        bool secure = false;
        bool httpOnly = false;
    };

    std::string joinCookies(bool withSecure, bool withHttpOnly) const;

    Url url_;
    std::string connectTo_;
    std::vector<Cookie> cookies_;
};

/// The page of this process. At first it is "http://localhost/", without cookies.
Page& page();

} // namespace qpx::http
