#pragma once

#include <optional>
#include <string>

namespace qpx::common {

/// What stands in a grid for a missing SSN, and what staff type when they have none.
constexpr auto unknownSsn = "Unknown";

constexpr auto invalidSsnMessage = "You have entered an invalid SSN.\r\n"
                                   "Valid SSNs are 9 digits and can be entered as \r\n"
                                   " ######### or ###-##-####.";
constexpr auto duplicateSsnMessage = "This SSN already exists in the system.  Duplicate SSN values are not allowed.";
constexpr auto missingSsnQuestion = "It is recommended that you enter SSN in this record.\r\n"
                                    "Do you wish to continue and save SSN as Unknown?";

/// False for a blank entry and for the word "unknown" in any letter case.
bool statesSsn(std::string_view entry);

/// "###-##-####", from nine digits with hyphens anywhere among them.
std::optional<std::string> normalSsn(std::string_view entry);

} // namespace qpx::common
