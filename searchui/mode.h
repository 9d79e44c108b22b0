#pragma once

#include <cstdint>

namespace qpx::searchui {

/// The control's SearchType. Any other number that a page sets searches patients.
enum class Mode : std::int16_t {
    Unset = 0,
    Patient = 1,
    Person = 2,
    CareProvider = 3,
    /// Offers the user the choice between the first two, and becomes Person.
    Choice = 4,
};

} // namespace qpx::searchui
