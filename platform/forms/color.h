#pragma once

#include <cstdint>

namespace qpx::forms {

constexpr std::int32_t systemColor(std::uint8_t index)
{
    return static_cast<std::int32_t>(0x80000000U | index);
}

/// An OLE colour, which pages see as a Long: 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
enum class Color : std::int32_t {
    Black = 0x000000,
    Red = 0x0000FF,
    Green = 0x00FF00,
    Blue = 0xFF0000,
    White = 0xFFFFFF,

    WindowBackground = systemColor(5),
    WindowText = systemColor(8),
    ApplicationWorkspace = systemColor(12),
    Highlight = systemColor(13),
    HighlightText = systemColor(14),
    ButtonFace = systemColor(15),
    ButtonShadow = systemColor(16),
    GrayText = systemColor(17),
    ButtonText = systemColor(18),
    ButtonHighlight = systemColor(20),
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

constexpr Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<Color>(red | green << 8 | blue << 16);
}

/// System colours are fixed, whatever the desktop's theme. One that does not exist is black.
Rgb toRgb(Color color);

/// The colour itself, or the invalid-property-value error for a number that is no colour.
Color checkedColor(Color color);

} // namespace qpx::forms
