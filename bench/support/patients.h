#pragma once

#include "platform/data/recordset.h"

namespace qpx::bench {

/// How many patients a large search brings.
constexpr std::int32_t patientCount = 100'000;

/// A search's result as the server keeps it: 13 columns of every kind that a reply carries, with text that needs
/// escaping and a line break in every address.
data::RecordsetPtr patients(std::int32_t count = patientCount);

} // namespace qpx::bench
