/*
 * Tells whether an SSN entry states a number at all, and brings a stated one into hyphenated form.
 */
#include "common/ssn.h"

#include "platform/automation/text.h"

namespace qpx::common {

bool statesSsn(std::string_view entry)
{
    const std::string trimmed = text::trim(entry);
    return !trimmed.empty() && !text::equalsIgnoringCase(trimmed, unknownSsn);
}

std::optional<std::string> normalSsn(std::string_view entry)
{
    const std::string digits = text::replaceAll(entry, "-", "");
    if (digits.size() != 9 || !text::isDigits(digits))
        return std::nullopt;
    // The entry 123-456789 loses its hyphen and comes back as 123-45-6789.
    return digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5);
}

} // namespace qpx::common
