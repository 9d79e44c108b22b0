/*
 * Makes the patients that the call and recordset benchmarks read, each value fixed or computed
 * from the row's number, so that every run gets the same rows.
 */
#include "bench/support/patients.h"

namespace qpx::bench {

data::RecordsetPtr patients(std::int32_t count)
{
    using data::FieldType;
    std::vector<std::vector<Variant>> rows;
    for (std::int32_t id = 0; id < count; ++id) {
        // Starting at 100,000 keeps the number at six digits for up to 900,000 rows. Patient 7
        // becomes Lastname100007, born on day 20,007, with GenderID 1, Weight 1.0 and Active
        // false.
        const std::string number = std::to_string(100'000 + id);
        rows.push_back({id, "Lastname" + number, "Zoë", "Q", Date{20'000.0 + id % 20'000}, "900-" + number,
                        "555-" + number, number + " O'Connell Street\r\nFlat 2", "Springfield", id % 3,
                        Currency{id * 125}, id / 7.0, id % 2 == 0});
    }
    // The columns must keep the order of the values in each row.
    return data::Recordset::create({{"PatientID", FieldType::Integer},
                                    {"LastName"},
                                    {"FirstName"},
                                    {"MiddleName"},
                                    {"DateOfBirth", FieldType::DBTimeStamp},
                                    {"SSN"},
                                    {"Phone"},
                                    {"Address"},
                                    {"City"},
                                    {"GenderID", FieldType::SmallInt},
                                    {"Balance", FieldType::Currency},
                                    {"Weight", FieldType::Double},
                                    {"Active", FieldType::Boolean}},
                                   std::move(rows));
}

} // namespace qpx::bench
