#pragma once

#include <cstdint>

namespace qpx::forms {

enum class Pointer : std::int32_t {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Icon = 4,
    Size = 5,
    SizeNorthEastSouthWest = 6,
    SizeNorthSouth = 7,
    SizeNorthWestSouthEast = 8,
    SizeWestEast = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowAndHourglass = 13,
    ArrowAndQuestion = 14,
    SizeAll = 15,
    /// Shown as the pointing hand.
    Custom = 99,
};

/// Shows one pointer over the whole screen for as long as it lives, except while a dialog waits for the user.
class ScreenPointer {
public:
    explicit ScreenPointer(Pointer pointer);
    ScreenPointer(const ScreenPointer&) = delete;
    ScreenPointer& operator=(const ScreenPointer&) = delete;
    ~ScreenPointer();
};

} // namespace qpx::forms
