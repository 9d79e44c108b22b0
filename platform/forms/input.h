#pragma once

#include <cstdint>

// The numbers that keyboard and mouse events carry.

namespace qpx::forms {

/// Key codes. Those of Backspace, Tab, Enter and Escape are their character codes too.
namespace key {
constexpr std::int16_t backspace = 8;
constexpr std::int16_t tab = 9;
constexpr std::int16_t enter = 13;
constexpr std::int16_t escape = 27;
} // namespace key

/// The bits of a `Shift` argument.
constexpr std::int16_t shiftMask = 1;
constexpr std::int16_t controlMask = 2;
constexpr std::int16_t altMask = 4;

/// The bits of a `Button` argument.
constexpr std::int16_t leftButton = 1;
constexpr std::int16_t rightButton = 2;
constexpr std::int16_t middleButton = 4;

} // namespace qpx::forms
