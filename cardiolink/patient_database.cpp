#include "cardiolink/patient_database.h"

#include "cardiolink/birth_date.h"
#include "platform/automation/text.h"
#include "platform/data/database.h"
#include "platform/system/clock.h"

namespace qpx::cardiolink {

namespace {

constexpr std::int32_t connectionErrorNumber = 55000;
constexpr std::int32_t storedYes = 255;
constexpr std::int32_t storedNo = 0;

/// The letter at the code's position.
std::string letterFor(std::int16_t code, std::string_view letters, char otherwise)
{
    return {code >= 0 && code < std::ssize(letters) ? letters[code] : otherwise};
}

std::string TrimNull(const Variant& value)
{
    return text::trim(toStringOrEmpty(value));
}

struct Change {
    std::string column;
    Variant value;
};

std::vector<Change> changesTo(const data::Recordset& stored, const Demographics& patient)
{
    const std::pair<std::string, std::string> texts[] = {
        {"PatFirstName", patient.firstName},
        {"PatMiddleName", patient.middleName},
        {"PatLastName", patient.lastName},
        {"PatAltNumber", patient.ssn},
        {"PatDOB", patient.birthDate},
        {"PatGender", letterFor(patient.sex, "UMF", 'U')},
        {"PatEthnicCode", letterFor(patient.race, "UCBOIAH", 'O')},
    };
    const std::pair<std::string, std::int16_t> flags[] = {{"PatSmoking", patient.smoker}, {"PatAstma", patient.asthma}};

    std::vector<Change> changes;
    for (const auto& [column, text] : texts) {
        if (text != TrimNull(stored.value(column)))
            changes.push_back({column, column == "PatDOB" ? birthDateParameter(text) : text});
    }
    for (const auto& [column, flag] : flags) {
        const bool isNo = TrimNull(stored.value(column)) == "0";
        if (isNo ? flag > 0 : flag == 0)
            changes.push_back({column, isNo ? storedYes : storedNo});
    }
    return changes;
}

} // namespace

data::Database GetWAConnection(const SettingsFile& settings)
{
    const std::string connectionString = settings.connectionString();
    const system::Login login = settings.login();
    // With nothing registered there is nothing to open. Where there is, a failure comes with the database's own reason.
    if (settings.dataSource().empty())
        throw Error(connectionErrorNumber, "GetWAConnection", "Unable to open connection to Welch Allyn database!");
    return data::Database(connectionString, login);
}

data::RecordsetPtr patientWithKey(const SettingsFile& settings, const std::string& key)
{
    return GetWAConnection(settings).query("SELECT * FROM Patient WITH (NOLOCK) WHERE PatID = ?", {key});
}

data::RecordsetPtr patientOfTest(const SettingsFile& settings, const std::string& testKey)
{
    return GetWAConnection(settings).query("SELECT p.* FROM dbo.patient p WITH (NOLOCK) "
                                           "INNER JOIN test t WITH (NOLOCK) ON p.PatID = t.patid WHERE t.tstid = ?",
                                           {testKey});
}

data::RecordsetPtr holderOfNumber(const SettingsFile& settings, const std::string& number)
{
    return GetWAConnection(settings).query(
        "SELECT PatFirstName, PatMiddleName, PatLastName, PatDOB FROM Patient WITH (NOLOCK) WHERE PatNumber = ?",
        {number});
}

std::string UpdatePatientNumber(const SettingsFile& settings, const std::string& oldNumber,
                                const std::string& newNumber)
{
    GetWAConnection(settings).execute("UPDATE Patient SET PatNumber = ? WHERE PatNumber = ?", {newNumber, oldNumber});
    return newNumber;
}

void updatePatient(const SettingsFile& settings, const std::string& number, const Demographics& patient)
{
    data::Database database = GetWAConnection(settings);
    const auto stored = database.query("SELECT * FROM Patient WITH (NOLOCK) WHERE PatNumber = ?", {number});
    if (stored->eof())
        return;

    std::string assignments;
    std::vector<Variant> parameters;
    for (const Change& change : changesTo(*stored, patient)) {
        assignments += change.column + " = ?, ";
        parameters.push_back(change.value);
    }
    if (parameters.empty())
        return;
    parameters.insert(parameters.end(), {system::clock().now(), number});
    database.execute("UPDATE Patient SET " + assignments + "PatLastModified = ? WHERE PatNumber = ?", parameters);
}

} // namespace qpx::cardiolink
