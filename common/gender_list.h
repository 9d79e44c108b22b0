#pragma once

#include "common/call_object.h"
#include "platform/forms/lists.h"

namespace qpx::common {

/// The server's genders, behind a gender box and a grid's Sex column.
class GenderList {
public:
    explicit GenderList(forms::ComboBox& box) : box_(box) {}

    /// Replaces the box's entries with a blank one and the genders' local names, in order.
    void load(const CallObject& server);

    /// The identifier of the gender chosen in the box. The blank entry has none.
    std::optional<std::string> chosenId() const;
    /// The identifier of the last gender that is flagged as the default.
    std::optional<std::int16_t> defaultId() const;
    /// The empty text for Null and for an identifier that is not in the list.
    std::string standardName(const Variant& genderId) const;

private:
    std::size_t count() const { return rsGender ? rsGender->RecordCount() : 0; }
    const Variant& field(std::size_t row, std::string_view name) const;

    forms::ComboBox& box_;
    data::RecordsetPtr rsGender;
    /// The identifier behind each entry of the box.
    std::vector<Variant> vGenderIDs;
};

} // namespace qpx::common
