#pragma once

#include "common/gender_list.h"
#include "searchui/messages.h"
#include "searchui/search_form.h"

namespace qpx::searchui {

/// How many rows the last search of each kind found.
struct Counts {
    std::int32_t lPatientCount = 0;
    std::int32_t lPersonCount = 0;
    std::int32_t lProviderCount = 0;

    bool any() const { return lPatientCount > 0 || lPersonCount > 0 || lProviderCount > 0; }
};

/// Turns the entry fields into searches on the server. There is no result when the user, asked whether to search
/// without criteria, declines.
class Searches {
public:
    Searches(SearchForm& form, const common::GenderList& genders, const common::CallObject& server,
             const Messages& messages);

    data::RecordsetPtr SearchPatient();
    data::RecordsetPtr SearchPerson();
    data::RecordsetPtr SearchProvider();
    data::RecordsetPtr run(Mode mode);

    Counts counts;

private:
    bool confirmListingAll(const std::string& people, const std::string& title) const;

    SearchForm& form_;
    const common::GenderList& genders_;
    const common::CallObject& server_;
    const Messages& messages_;
};

} // namespace qpx::searchui
