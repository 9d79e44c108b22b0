#pragma once

#include <string>
#include <string_view>

// Keeps a secret out of the files that have to hold it. Only the profile that protected it can read it back.

namespace qpx::security {

/// "protected:" and Base64 text. The profile's key is made on first use.
std::string protect(std::string_view secret);

bool isProtected(std::string_view text);

/// The secret. Text that was changed, or protected in another profile, is the permission-denied error.
std::string unprotect(std::string_view text);

} // namespace qpx::security
