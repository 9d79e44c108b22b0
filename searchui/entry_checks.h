#pragma once

#include "searchui/messages.h"
#include "searchui/search_form.h"

namespace qpx::searchui {

/// Gives the entry fields their keystroke filters and their checks. common::passChecks runs the checks from code.
void guardEntryFields(SearchForm& form, const Messages& messages);

/// Groups the number in the phone box of that name. False if the box holds something that cannot be grouped.
bool ValidatePhone(SearchForm& form, std::string_view boxName);

} // namespace qpx::searchui
