#pragma once

#include "cardiolink/settings_file.h"
#include "platform/data/recordset.h"

// The patients in the workstation's own database. Each operation opens a connection of its own.

namespace qpx::data {
class Database;
}

namespace qpx::cardiolink {

data::Database GetWAConnection(const SettingsFile& settings);

// These three give an empty recordset when there is no such patient.
data::RecordsetPtr patientWithKey(const SettingsFile& settings, const std::string& key);
data::RecordsetPtr patientOfTest(const SettingsFile& settings, const std::string& testKey);
data::RecordsetPtr holderOfNumber(const SettingsFile& settings, const std::string& number);

/// Gives the new number, whether or not any patient had the old one.
std::string UpdatePatientNumber(const SettingsFile& settings, const std::string& oldNumber,
                                const std::string& newNumber);

/// A patient as the practice knows them, with the practice's codes.
struct Demographics {
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string ssn;
    std::string birthDate;
    std::int16_t sex;
    std::int16_t race;
    /// Positive for yes and 0 for no. A negative value leaves the stored one alone.
    std::int16_t smoker;
    std::int16_t asthma;
};

/// Writes the details that differ from the stored ones. No patient with this number is no error.
void updatePatient(const SettingsFile& settings, const std::string& number, const Demographics& patient);

} // namespace qpx::cardiolink
