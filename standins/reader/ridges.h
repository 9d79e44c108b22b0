#pragma once

#include <array>
#include <cstdint>

namespace qpx::standins {

constexpr std::int32_t imageWidth = 210;
constexpr std::int32_t imageHeight = 290;
constexpr std::uint8_t noRidge = 255;

/// Row by row.
using Ridges = std::array<std::uint8_t, imageWidth * imageHeight>;

/// An invented fingerprint. The same finger always gives the same picture.
const Ridges& ridgesOf(std::int32_t finger);

} // namespace qpx::standins
