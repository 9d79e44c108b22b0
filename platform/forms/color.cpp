#include "platform/forms/color.h"

#include "platform/automation/error.h"

#include <array>

namespace qpx::forms {

namespace {

constexpr std::array<Rgb, 31> systemColors{{
    {200, 200, 200}, // Scroll bars
    {0, 0, 0},       // Desktop
    {153, 180, 209}, // Active title bar
    {191, 205, 219}, // Inactive title bar
    {240, 240, 240}, // Menu
    {255, 255, 255}, // Window background
    {100, 100, 100}, // Window frame
    {0, 0, 0},       // Menu text
    {0, 0, 0},       // Window text
    {0, 0, 0},       // Title bar text
    {180, 180, 180}, // Active border
    {244, 247, 252}, // Inactive border
    {171, 171, 171}, // Application workspace
    {0, 120, 215},   // Highlight
    {255, 255, 255}, // Highlighted text
    {240, 240, 240}, // Button face
    {160, 160, 160}, // Button shadow
    {109, 109, 109}, // Grey text
    {0, 0, 0},       // Button text
    {0, 0, 0},       // Inactive title bar text
    {255, 255, 255}, // Button highlight
    {105, 105, 105}, // Dark shadow
    {227, 227, 227}, // Light edge
    {0, 0, 0},       // Tool tip text
    {255, 255, 225}, // Tool tip
    {0, 0, 0},       // Unassigned
    {0, 102, 204},   // Link
    {185, 209, 234}, // End of the active title bar's gradient
    {215, 228, 242}, // End of the inactive title bar's gradient
    {0, 120, 215},   // Menu highlight
    {240, 240, 240}, // Menu bar
}};

constexpr std::uint32_t systemFlag = 0x80000000;
/// 1 and 2 in the top byte ask for a palette's colour. Without a palette, the lower three bytes stand.
constexpr std::uint32_t lastPlainColor = 0x02FFFFFF;

} // namespace

Rgb toRgb(Color color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if (bits & systemFlag) {
        const std::size_t index = bits & ~systemFlag;
        return index < systemColors.size() ? systemColors[index] : Rgb{};
    }
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16)};
}

Color checkedColor(Color color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    const bool valid = bits & systemFlag ? (bits & ~systemFlag) < systemColors.size() : bits <= lastPlainColor;
    if (!valid)
        throw Error(ErrorCode::InvalidPropertyValue);
    return color;
}

} // namespace qpx::forms
