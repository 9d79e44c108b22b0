#pragma once

#include <cstdint>

namespace qpx::standins {

constexpr std::int32_t imageWidth = 210;
constexpr std::int32_t imageHeight = 290;
constexpr std::uint8_t noRidge = 255;

/// One pixel of an invented fingerprint. The same finger always gives the same picture.
std::uint8_t ridgeAt(std::int32_t finger, std::int32_t x, std::int32_t y);

} // namespace qpx::standins
