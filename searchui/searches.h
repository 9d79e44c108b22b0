#pragma once

#include "common/gender_list.h"
#include "searchui/messages.h"
#include "searchui/search_form.h"

namespace qpx::searchui {

/// How many rows the last search of each kind found.
struct Counts {
    std::int32_t patients = 0;
    std::int32_t persons = 0;
    std::int32_t providers = 0;

    bool any() const { return patients > 0 || persons > 0 || providers > 0; }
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
