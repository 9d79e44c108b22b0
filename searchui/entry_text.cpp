/*
 * Turns typed dates and phone numbers into their display form, without touching any field.
 */
#include "searchui/entry_text.h"

#include "common/date_text.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"

#include <algorithm>

namespace qpx::searchui {

std::string FormatQPXDateHTC(Date date)
{
    return format(date, "MM/DD/") + std::to_string(date.parts().year);
}

std::string GetFormattedDate(std::string_view typed)
{
    const auto date = common::typedDate(typed);
    return date ? FormatQPXDateHTC(*date) : "";
}

bool validateInt(std::string_view typed)
{
    return typed.find_first_not_of("0123456789/:-() ") == std::string_view::npos;
}

std::optional<std::string> groupedPhone(const std::string& typed)
{
    if (!validateInt(typed) || text::contains(typed, "-"))
        return std::nullopt;

    for (std::string pattern : {"###-####", "(###) ###-####", "# (###) ###-####"}) {
        // The pattern with one '#' per typed character is taken: "5551234" has seven and becomes
        // "555-1234".
        if (std::ranges::count(pattern, '#') != std::ssize(typed))
            continue;
        // validateInt has ruled out '#' in the text, so each find meets the next placeholder and
        // never a character just filled in.
        for (const char character : typed)
            pattern[pattern.find('#')] = character;
        return pattern;
    }
    return typed;
}

} // namespace qpx::searchui
