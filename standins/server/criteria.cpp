/*
 * Builds a WHERE clause one condition at a time and runs it, keeping the text of the conditions
 * apart from their values, which are bound as parameters.
 */
#include "standins/server/criteria.h"

#include "platform/automation/format.h"
#include "platform/automation/text.h"

namespace qpx::standins {

Criteria& Criteria::equal(const std::string& column, const std::string& value)
{
    return add(column + " = ?", value);
}

Criteria& Criteria::like(const std::string& column, const std::string& value)
{
    return add(column + " LIKE ?", value);
}

Criteria& Criteria::startingWith(const std::string& column, const std::string& value)
{
    return add(column + " LIKE ? || '%'", value);
}

Criteria& Criteria::onDay(const std::string& column, const std::string& date)
{
    return add("date(" + column + ") = ?", format(date, "yyyy-mm-dd"));
}

Criteria& Criteria::ssn(const std::string& column, const std::string& value)
{
    // A row without a number compares as 'unknown', so "Unknown" typed in any case finds it.
    return add("coalesce(" + column + ", 'unknown') = lower(?)", value);
}

Criteria& Criteria::add(const std::string& condition, const std::string& value)
{
    // Each condition holds one "?", so text and value are added or skipped together; otherwise
    // later values would bind to the wrong conditions.
    if (std::string trimmed = text::trim(value); !trimmed.empty()) {
        conditions_ += " AND " + condition;
        values_.emplace_back(std::move(trimmed));
    }
    return *this;
}

data::RecordsetPtr Criteria::select(Database& database, const std::string& selection) const
{
    return database.query(selection + " WHERE " + conditions_, values_);
}

} // namespace qpx::standins
