#include "cardiolink/patient_search.h"

#include "cardiolink/birth_date.h"
#include "cardiolink/patient_database.h"
#include "platform/automation/text.h"
#include "platform/data/database.h"

namespace qpx::cardiolink {

namespace {

struct Comparison {
    /// A column and an operator.
    std::string_view test;
    std::string value;
    bool isDate = false;
};

/// Met when any of its comparisons is.
using Condition = std::vector<Comparison>;
/// Met when all of its conditions are.
using Filter = std::vector<Condition>;

/// The filter in SQL, with whatever `operand` writes for each value.
std::string textOf(const Filter& filter, const std::function<std::string(const Comparison&)>& operand)
{
    std::vector<std::string> conditions;
    for (const Condition& condition : filter) {
        std::vector<std::string> comparisons;
        for (const Comparison& comparison : condition)
            comparisons.push_back(std::string(comparison.test) + " " + operand(comparison));
        conditions.push_back(condition.size() > 1 ? "(" + text::join(comparisons, " OR ") + ")" : comparisons.front());
    }
    return text::join(conditions, " AND ");
}

data::RecordsetPtr GetPatientRecordset(const SettingsFile& settings, const Filter& filter)
{
    data::Database database = GetWAConnection(settings);
    std::vector<Variant> parameters;
    const std::string conditions = textOf(filter, [&](const Comparison& comparison) {
        parameters.push_back(comparison.isDate ? birthDateParameter(comparison.value) : comparison.value);
        return "?";
    });
    const auto patients = database.query("SELECT * FROM Patient" + (filter.empty() ? "" : " WHERE " + conditions) +
                                             " ORDER BY PatLastName, PatFirstName, PatMiddleName, PatDOB",
                                         parameters);
    return patients->eof() ? nullptr : patients;
}

data::RecordsetPtr searchByNumber(const SettingsFile& settings, const std::string& number)
{
    return number.empty() ? nullptr : GetPatientRecordset(settings, {Condition{{"PatNumber =", number}}});
}

/// The workstation holds some numbers with dashes and some without.
std::string otherFormOf(const std::string& ssn)
{
    constexpr std::size_t digits = 9;
    if (text::contains(ssn, "-"))
        return text::replaceAll(ssn, "-", "");
    if (text::length(ssn) == digits)
        return text::left(ssn, 3) + "-" + text::mid(ssn, 3, 2) + "-" + text::right(ssn, 4);
    return ssn;
}

Filter filterFor(const Criteria& criteria)
{
    Filter filter;
    const auto addIfGiven = [&](const Condition& condition) {
        if (!condition.front().value.empty())
            filter.push_back(condition);
    };
    const Condition ssn{{"PatAltNumber =", criteria.ssn}, {"PatAltNumber =", otherFormOf(criteria.ssn)}};

    // Beside a first or middle name alone, the SSN takes no part.
    if (criteria.last.empty() && criteria.first.empty() && criteria.middle.empty())
        addIfGiven(ssn);
    addIfGiven({{"PatLastName LIKE", criteria.last}});
    addIfGiven({{"PatFirstName LIKE", criteria.first}});
    addIfGiven({{"PatMiddleName LIKE", criteria.middle}});
    addIfGiven({{.test = "PatDOB =", .value = criteria.dob, .isDate = true}});
    if (!criteria.last.empty())
        addIfGiven(ssn);
    return filter;
}

xml::ElementPtr BuildPatSearchNode(const Criteria& criteria)
{
    xml::ElementPtr search = xml::Document::create()->createElement("PatSearch");
    search->setAttribute("FirstName", criteria.first);
    search->setAttribute("MiddleName", criteria.middle);
    search->setAttribute("LastName", criteria.last);
    search->setAttribute("DOB", criteria.dob);
    search->setAttribute("SSN", criteria.ssn);
    return search;
}

} // namespace

data::RecordsetPtr searchRelaxing(const SettingsFile& settings, const std::string& number, Criteria criteria)
{
    if (auto patients = searchByNumber(settings, number))
        return patients;

    // In the order in which they are dropped. The last one that was given always stays.
    std::vector given{&criteria.ssn, &criteria.dob, &criteria.middle, &criteria.first, &criteria.last};
    std::erase_if(given, [](const std::string* criterion) { return criterion->empty(); });

    auto patients = searchByElement(settings, *BuildPatSearchNode(criteria));
    for (std::size_t dropped = 0; !patients && dropped + 1 < given.size(); ++dropped) {
        given[dropped]->clear();
        patients = searchByElement(settings, *BuildPatSearchNode(criteria));
    }
    return patients;
}

data::RecordsetPtr searchByElement(const SettingsFile& settings, xml::Element& search)
{
    if (auto patients = searchByNumber(settings, GetNodeAttribute(search, "PSPatID")))
        return patients;

    const Filter filter = filterFor({
        .first = GetNodeAttribute(search, "FirstName"),
        .middle = GetNodeAttribute(search, "MiddleName"),
        .last = GetNodeAttribute(search, "LastName"),
        .dob = GetNodeAttribute(search, "DOB"),
        .ssn = GetNodeAttribute(search, "SSN"),
    });
    const auto quoted = [](const Comparison& each) { return data::textLiteral(each.value); };
    search.setAttribute("critera", textOf(filter, quoted)); // Pages read it under this spelling.
    return GetPatientRecordset(settings, filter);
}

} // namespace qpx::cardiolink
