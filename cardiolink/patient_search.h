#pragma once

#include "cardiolink/settings_file.h"
#include "platform/data/recordset.h"

// Searches give the patients ordered by name and birth date, or a null pointer when there are none.

namespace qpx::cardiolink {

/// An empty text is no criterion. The names are LIKE patterns.
struct Criteria {
    std::string first;
    std::string middle;
    std::string last;
    std::string dob;
    std::string ssn;
};

/// The patient with this number, or else those who meet the criteria, which are dropped one by one until someone does.
data::RecordsetPtr searchRelaxing(const SettingsFile& settings, const std::string& number, Criteria criteria);

/// One search by the element's attributes. Unless its `PSPatID` finds the patient, the filter goes into its `critera`.
data::RecordsetPtr searchByElement(const SettingsFile& settings, xml::Element& search);

} // namespace qpx::cardiolink
