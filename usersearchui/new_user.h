#pragma once

#include "common/gender_list.h"
#include "usersearchui/entry_form.h"

namespace qpx::usersearchui {

/// Saves the user in the entry fields and returns their identifier. There is none when the entry is refused, in which
/// case the operator has been told why and stands in the field concerned.
std::optional<Variant> addUser(EntryForm& form, const common::GenderList& genders, const common::CallObject& server);

} // namespace qpx::usersearchui
