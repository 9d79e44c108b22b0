#pragma once

#include "platform/automation/object.h"

namespace qpx::fingerprint {

struct Verdict {
    bool accepted;
    std::string userId;
};

/// The server's fingerprint page, reached through the objects that the host handed in. Their errors are raised.
class ServerPage {
public:
    ServerPage(ObjectPtr document, ObjectPtr request) : document_(std::move(document)), request_(std::move(request)) {}

    /// Nothing when no usable reply came.
    std::optional<Verdict> login(Bytes model) const;
    /// Tells whether the server took the model.
    bool EnrollFingerprint(Bytes model, const std::string& userId) const;

    /// The scheme and the host of the page; without those, the development server's bare name.
    std::string GetServerName() const;

private:
    bool post(const std::string& query, Bytes body) const;

    ObjectPtr document_;
    ObjectPtr request_;
};

} // namespace qpx::fingerprint
