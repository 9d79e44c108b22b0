#include "common/gender_list.h"

namespace qpx::common {

void GenderList::load(const CallObject& server)
{
    data::RecordsetPtr rows = server.lookUp("Gender");
    rows->setSort("LocalName");
    rsGender = std::move(rows);

    box_.clear();
    box_.addItem("");
    vGenderIDs = {""};
    for (std::size_t row = 0; row < count(); ++row) {
        vGenderIDs.push_back(field(row, "GenderID"));
        box_.addItem(toString(field(row, "LocalName")));
    }
}

std::optional<std::string> GenderList::chosenId() const
{
    if (box_.listIndex() < 1)
        return std::nullopt;
    return toString(vGenderIDs[box_.listIndex()]);
}

std::optional<std::int16_t> GenderList::defaultId() const
{
    for (std::size_t row = count(); row-- > 0;) {
        if (isFlagged(field(row, "IsDefaultField")))
            return toInteger(field(row, "GenderID"));
    }
    return std::nullopt;
}

std::string GenderList::standardName(const Variant& genderId) const
{
    for (std::size_t row = count(); row-- > 0;) {
        if (compare(field(row, "GenderID"), genderId) == 0) {
            const std::string padded = toStringOrEmpty(field(row, "StandardName"));
            return padded.substr(0, padded.find_last_not_of(' ') + 1);
        }
    }
    return {};
}

const Variant& GenderList::field(std::size_t row, std::string_view name) const
{
    return rsGender->cell(row, rsGender->columnIndex(name));
}

} // namespace qpx::common
