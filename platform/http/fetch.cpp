#include "platform/http/fetch.h"

#include "platform/automation/text.h"
#include "platform/http/failure.h"
#include "platform/http/internal/exchange_step.h"
#include "platform/http/internal/reply_body.h"
#include "platform/http/page.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace qpx::http {

namespace {

/// The one handle of the process. It owns the open connections, so every request object shares them.
CURL* sharedHandle()
{
    static const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        throw Error(ErrorCode::OutOfMemory);
    return handle.get();
}

class TextList {
public:
    TextList() = default;
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;
    ~TextList() { curl_slist_free_all(list_); }

    void add(const std::string& text)
    {
        curl_slist* const longer = curl_slist_append(list_, text.c_str());
        if (!longer)
            throw Error(ErrorCode::OutOfMemory);
        list_ = longer;
    }
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

Failure failureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return Failure::TimedOut;
    case CURLE_URL_MALFORMAT: return Failure::InvalidAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Failure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR: return Failure::CannotConnect;
    case CURLE_PEER_FAILED_VERIFICATION: return Failure::UntrustedServer;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: return Failure::ConnectionLost;
    default: return Failure::InvalidReply;
    }
}

/// One request and its reply, without redirects.
class Exchange {
public:
    Exchange(const Message& message, const Limits& limits)
        : message_(message), limits_(limits), body_(limits.replyBytes)
    {
    }
    /// On a handle of the caller's own.
    Exchange(CURL* curl, const Message& message, const Limits& limits)
        : curl_(curl), message_(message), limits_(limits), body_(limits.replyBytes)
    {
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() { curl_easy_reset(curl_); }

    Reply perform()
    {
        prepare();
        return finish(curl_easy_perform(curl_));
    }

    /// Sets the handle up for the request, for this exchange or for a caller that performs the handle itself.
    void prepare()
    {
        setRoute();
        setTrust();
        setMethodAndBody();
        setHeaders();
        setCallbacks();
    }

    /// The reply, once libcurl has finished with the handle.
    Reply finish(CURLcode code)
    {
        if (code != CURLE_OK)
            throw failed(code);
        receiveCookies();

        long status = 0;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<std::int32_t>(status), textInfo(CURLINFO_CONTENT_TYPE), body_.take()};
    }

    /// Where the reply sends the request next; empty when it is final.
    std::string redirect() const { return textInfo(CURLINFO_REDIRECT_URL); }

private:
    void setRoute()
    {
        const Url& url = message_.url;
        const bool diverted = page().isOwnHost(url) && !page().connectTo().empty();
        if (diverted)
            connectTo_.add("::" + page().connectTo());
        if (diverted || url.host == "localhost" || url.host == "127.0.0.1")
            curl_easy_setopt(curl_, CURLOPT_PROXY, "");
        curl_easy_setopt(curl_, CURLOPT_CONNECT_TO, connectTo_.get());
        curl_easy_setopt(curl_, CURLOPT_URL, url.text().c_str());
        curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connecting.count()));
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.silence.count()));
    }

    /// The machine's certificate authorities, unless OpenSSL's usual variable names others. libcurl ignores it.
    void setTrust()
    {
        if (const char* file = std::getenv("SSL_CERT_FILE"); file && *file)
            curl_easy_setopt(curl_, CURLOPT_CAINFO, file);
    }

    void setMethodAndBody()
    {
        if (message_.method == "HEAD") {
            curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        } else if (message_.method != "GET") {
            curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, message_.method.c_str());
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message_.body.size()));
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, message_.body.data());
        }
    }

    void setHeaders()
    {
        for (const Header& header : message_.headers)
            headers_.add(header.name + ": " + header.value);
        // A header without a value holds back the one that libcurl would add by itself.
        headers_.add("Expect:");
        const auto isContentType = [](const Header& h) { return text::equalsIgnoringCase(h.name, "content-type"); };
        if (std::ranges::none_of(message_.headers, isContentType))
            headers_.add("Content-Type:");
        if (const std::string cookies = page().cookieHeaderFor(message_.url); !cookies.empty())
            headers_.add("Cookie: " + cookies);
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_.get());
        curl_easy_setopt(curl_, CURLOPT_ACCEPT_ENCODING, "");
    }

    void setCallbacks()
    {
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, reason_.data());
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Exchange::onData);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl_, CURLOPT_PREREQFUNCTION, &Exchange::beforeSending);
        curl_easy_setopt(curl_, CURLOPT_PREREQDATA, this);
    }

    static std::size_t onData(char* data, std::size_t, std::size_t size, void* context)
    {
        auto& self = *static_cast<Exchange*>(context);
        try {
            if (self.body_.size() == 0)
                self.expectBody();
            return self.body_.append({data, size}) ? size : CURL_WRITEFUNC_ERROR;
        } catch (const std::bad_alloc&) {
            return CURL_WRITEFUNC_ERROR;
        }
    }

    /// A large body that grew as it came would be copied over and over, so it gets the room that the server announces.
    /// That is the length of what the server sends, which for a compressed body says nothing of what it will take.
    /// What the server says is only a hint, and room that cannot be had leaves the body to grow.
    void expectBody()
    {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        curl_header* encoding = nullptr;
        const bool encoded = curl_easy_header(curl_, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK &&
                             !text::equalsIgnoringCase(text::trim(encoding->value), "identity");
        try {
            if (announced > 0 && !encoded)
                body_.expect(static_cast<std::size_t>(announced));
        } catch (const std::bad_alloc&) {
        }
    }

    /// When a kept connection dies without an answer, libcurl sends the request again on a new one. The server may
    /// already have acted on it, and a save must not happen twice, so only a GET may go a second time.
    static int beforeSending(void* context, char*, char*, int, int)
    {
        auto& self = *static_cast<Exchange*>(context);
        const bool repeated = std::exchange(self.sent_, true);
        return repeated && self.message_.method != "GET" ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    Error failed(CURLcode code) const
    {
        const std::string subject = "The request to " + message_.url.authority() + " failed: ";
        if (code == CURLE_WRITE_ERROR)
            return errorFor(Failure::InvalidReply, subject + "the reply is too large");
        if (code == CURLE_ABORTED_BY_CALLBACK)
            return errorFor(Failure::ConnectionLost, subject + "the server closed the connection without a reply");
        return errorFor(failureOf(code), subject + (reason_.front() ? reason_.data() : curl_easy_strerror(code)));
    }

    void receiveCookies() const
    {
        curl_header* header = nullptr;
        for (std::size_t i = 0; curl_easy_header(curl_, "Set-Cookie", i, CURLH_HEADER, -1, &header) == CURLHE_OK; ++i)
            page().receiveCookie(message_.url, header->value);
    }

    std::string textInfo(CURLINFO what) const
    {
        const char* text = nullptr;
        curl_easy_getinfo(curl_, what, &text);
        return text ? text : "";
    }

    CURL* const curl_ = sharedHandle();
    const Message& message_;
    const Limits& limits_;
    TextList connectTo_;
    TextList headers_;
    std::array<char, CURL_ERROR_SIZE> reason_{};
    internal::ReplyBody body_;
    bool sent_ = false;
};

void redirect(Message& message, Url target, std::int32_t status)
{
    constexpr std::int32_t temporaryRedirect = 307;
    constexpr std::int32_t permanentRedirect = 308;
    if (status != temporaryRedirect && status != permanentRedirect)
        message = {};
    else if (target.host != message.url.host)
        message.headers.clear();
    message.url = std::move(target);
}

class StepOfAFetch : public internal::ExchangeStep {
public:
    StepOfAFetch(CURL* curl, const Message& message, const Limits& limits) : exchange_(curl, message, limits)
    {
        exchange_.prepare();
    }

    std::optional<Reply> finish(CURLcode code, Message& message) override
    {
        Reply reply = exchange_.finish(code);
        const std::string target = exchange_.redirect();
        if (target.empty())
            return reply;
        redirect(message, Url::parse(target), reply.status);
        return std::nullopt;
    }

private:
    Exchange exchange_;
};

} // namespace

namespace internal {

std::unique_ptr<ExchangeStep> prepareExchange(CURL* curl, const Message& message, const Limits& limits)
{
    return std::make_unique<StepOfAFetch>(curl, message, limits);
}

Error endlessRedirects(const Message& message)
{
    return errorFor(Failure::InvalidReply, "The request to " + message.url.authority() + " is redirected without end");
}

} // namespace internal

Reply fetch(Message message, const Limits& limits)
{
    // Redirects are followed here and not by libcurl, so that each step decides afresh whether the cookies may go.
    for (int redirects = 0; redirects <= limits.redirects; ++redirects) {
        Exchange exchange(message, limits);
        Reply reply = exchange.perform();
        const std::string target = exchange.redirect();
        if (target.empty())
            return reply;
        redirect(message, Url::parse(target), reply.status);
    }
    throw internal::endlessRedirects(message);
}

} // namespace qpx::http
