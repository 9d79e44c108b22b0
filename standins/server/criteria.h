#pragma once

#include "standins/server/database.h"

namespace qpx::standins {

/// The conditions of a search for people. Each is left out when its value is blank.
class Criteria {
public:
    Criteria& equal(const std::string& column, const std::string& value);
    /// "%" in the value stands for any text.
    Criteria& like(const std::string& column, const std::string& value);
    Criteria& startingWith(const std::string& column, const std::string& value);
    Criteria& onDay(const std::string& column, const std::string& date);
    /// The word "unknown" finds those who have none.
    Criteria& ssn(const std::string& column, const std::string& value);

    data::RecordsetPtr select(Database& database, const std::string& selection) const;

private:
    Criteria& add(const std::string& condition, const std::string& value);

    std::string conditions_ = "TRUE";
    std::vector<Variant> values_;
};

} // namespace qpx::standins
