#pragma once

#include "common/call_object.h"

// What the server knows about the users of a site.

namespace qpx::usersearchui {

constexpr auto userClass = "QPXUserServer.QPXUser";

/// -1 when the system has no configuration, or the server refuses the session.
Variant GetCurrentSiteID(const common::CallObject& server);

/// Always looks at the current site, whose identifier it leaves in `siteId`. Letter case and outer blanks are ignored.
bool DoesThisUsernameExist(const common::CallObject& server, Variant& siteId, std::string_view username);

/// An SSN of nothing but zeros, or nothing but nines, is a placeholder that any number of users may have.
/// A site identifier that is no number is a type mismatch.
bool DoesThisSSNExist(const common::CallObject& server, const Variant& siteId, std::string_view ssn);

} // namespace qpx::usersearchui
