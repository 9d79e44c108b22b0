#pragma once

#include <cstdint>

// The codes that the designer's notifications carry.

namespace qpx::reportkit {

/// What the user has just done to the element that comes with the code.
enum class Change : std::int32_t {
    ControlMoved = 0,
    ControlResized = 1,
    ControlDeleted = 2,
    /// By hand, or because a control was put where the section had to grow to hold it.
    SectionResized = 3,
    SectionDeleted = 4,
    /// Any property but a place or a size, the text of a letter's body included.
    PropertyChanged = 5,
    /// The element is the report.
    PrintWidthChanged = 6,
    ControlAdded = 7,
    /// Once for a header and footer pair, with the header.
    SectionAdded = 8,
};

enum class Deletion : std::int32_t { Control = 2, Section = 4 };

enum class Command : std::int32_t { Open = 1, Save = 2 };

} // namespace qpx::reportkit
