/*
 * Posts a fingerprint model to the server's page through the host's request object and judges the
 * reply. Both public calls go through post, which takes the server from the document or, failing
 * that, from the settings.
 */
#include "fingerprint/server_page.h"

#include "common/server_address.h"
#include "platform/automation/text.h"
#include "platform/http/url.h"
#include "platform/system/settings.h"

namespace qpx::fingerprint {

namespace {

constexpr auto pagePath = "/TarskPractice/security/BiolinkServer.asp";
/// Whatever the model's length: the server expects the rest to be zeros.
constexpr std::size_t loginBodySize = 4097;
constexpr std::int32_t firstErrorStatus = 400;

/// A page may hand in a request object of its own, which need not have a status.
bool hasErrorStatus(Object& request)
{
    try {
        const Variant status = request.call("status");
        // A null status counts as no error, and so does 399; 400 and above fail.
        return !status.isNull() && toLong(status) >= firstErrorStatus;
    } catch (const Error& error) {
        if (error.is(ErrorCode::MemberNotFound))
            return false;
        throw;
    }
}

} // namespace

std::optional<Verdict> ServerPage::login(Bytes model) const
{
    // Pads a shorter model and cuts a longer one.
    model.resize(loginBodySize);
    if (!post("?method=login", std::move(model)))
        return std::nullopt;
    // A reply of "True*17" gives the verdict and the user ID; parts after the second are ignored.
    const auto parts = text::split(toString(request_->call("responsetext")), "*");
    if (parts.size() < 2)
        return std::nullopt;
    return Verdict{toBoolean(parts[0]), parts[1]};
}

bool ServerPage::EnrollFingerprint(Bytes model, const std::string& userId) const
{
    model.push_back(0);
    return post("?method=enroll&userid=" + http::encodeQueryValue(userId), std::move(model));
}

std::string ServerPage::GetServerName() const
{
    const auto pageServer = common::serverAddress(document_);
    return pageServer ? *pageServer : system::settings().developmentServer;
}

bool ServerPage::post(const std::string& query, Bytes body) const
{
    // The false makes the request synchronous, so the status and the response text can be read
    // once send returns.
    required(request_).call("Open", "POST", GetServerName() + pagePath + query, false);
    request_->call("send", std::move(body));
    return !hasErrorStatus(*request_);
}

} // namespace qpx::fingerprint
