/*
 * Translates between Qt's input values and the numbers that events carry. Keys are looked up in
 * tables: first those with names, then function keys, then characters by their place in a row of
 * consecutive codes. The reverse lookup uses the named keys alone. Zero serves throughout as "no
 * code", which works because no table holds it.
 */
#include "platform/forms/qt/input_codes.h"

#include "platform/automation/error.h"
#include "platform/forms/input.h"

#include <array>
#include <string_view>

namespace qpx::forms {

namespace {

struct NamedKey {
    Qt::Key key;
    std::int16_t code;
};

// Return stands before Enter on purpose of lookup order: both have code 13, and qtKey returns the
// first match.
constexpr auto namedKeys = std::to_array<NamedKey>({
    {Qt::Key_Backspace, key::backspace},
    {Qt::Key_Tab, key::tab},
    {Qt::Key_Return, key::enter},
    {Qt::Key_Enter, key::enter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, key::escape},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
});

/// Characters whose keys have consecutive codes, on a United States keyboard.
struct KeyRow {
    std::string_view characters;
    std::int16_t firstCode;
};

// Kept apart from keyRows because its characters also occur there: 5 is 101 on the keypad and 53
// in the main row.
constexpr KeyRow keypad{"0123456789*+,-./", 96};
// Shifted characters have rows of their own with the same first code, so "!" and "1" both give 49.
// Each character must keep its place.
constexpr auto keyRows = std::to_array<KeyRow>({
    {"0123456789", 48},
    {")!@#$%^&*(", 48},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 65},
    {";=,-./`", 186},
    {":+<_>?~", 186},
    {"[\\]'", 219},
    {"{|}\"", 219},
});

constexpr std::int16_t f1Code = 112;
constexpr int functionKeys = 24;
/// The code of a key that types a character of another keyboard.
constexpr std::int16_t otherCharacterCode = 231;

std::int16_t codeIn(const KeyRow& row, int key)
{
    // Larger values are kept out because the cast would cut them down: 0x141 would turn into "A".
    const auto place = key < 0x80 ? row.characters.find(static_cast<char>(key)) : std::string_view::npos;
    return place == std::string_view::npos ? 0 : static_cast<std::int16_t>(row.firstCode + place);
}

} // namespace

std::int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    // The bits add up, so Shift with Control gives 3. Other modifiers are dropped.
    return (modifiers & Qt::ShiftModifier ? shiftMask : 0) | (modifiers & Qt::ControlModifier ? controlMask : 0) |
           (modifiers & Qt::AltModifier ? altMask : 0);
}

std::int16_t buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? leftButton : 0) | (buttons & Qt::RightButton ? rightButton : 0) |
           (buttons & Qt::MiddleButton ? middleButton : 0);
}

std::int16_t keyCode(int key, Qt::KeyboardModifiers modifiers)
{
    for (const auto& named : namedKeys) {
        if (named.key == key)
            return named.code;
    }
    // F1 gives 112 and F24, the last, gives 135.
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + functionKeys)
        return static_cast<std::int16_t>(f1Code + key - Qt::Key_F1);
    // A keypad character missing from this row, such as "=", goes on to the rows below.
    if (const auto code = codeIn(keypad, key); code != 0 && (modifiers & Qt::KeypadModifier))
        return code;
    for (const auto& row : keyRows) {
        if (const auto code = codeIn(row, key))
            return code;
    }
    // Qt numbers its keys without a character from Key_Escape upwards. An "É" therefore gets the
    // shared code, and an unlisted media key gets 0.
    return key > 0 && key < Qt::Key_Escape ? otherCharacterCode : 0;
}

int qtKey(std::int16_t keyCode)
{
    for (const auto& named : namedKeys) {
        if (named.code == keyCode)
            return named.key;
    }
    // Letters, digits and function keys end here, since only the named table is searched.
    return Qt::Key_unknown;
}

Qt::CursorShape toCursorShape(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Default:
    case Pointer::Arrow:
    case Pointer::Icon: return Qt::ArrowCursor;
    case Pointer::Cross: return Qt::CrossCursor;
    case Pointer::IBeam: return Qt::IBeamCursor;
    case Pointer::Size:
    case Pointer::SizeAll: return Qt::SizeAllCursor;
    // BDiag is the diagonal that rises to the right, FDiag the one that falls.
    case Pointer::SizeNorthEastSouthWest: return Qt::SizeBDiagCursor;
    case Pointer::SizeNorthSouth: return Qt::SizeVerCursor;
    case Pointer::SizeNorthWestSouthEast: return Qt::SizeFDiagCursor;
    case Pointer::SizeWestEast: return Qt::SizeHorCursor;
    case Pointer::UpArrow: return Qt::UpArrowCursor;
    case Pointer::Hourglass: return Qt::WaitCursor;
    case Pointer::NoDrop: return Qt::ForbiddenCursor;
    case Pointer::ArrowAndHourglass: return Qt::BusyCursor;
    case Pointer::ArrowAndQuestion: return Qt::WhatsThisCursor;
    case Pointer::Custom: return Qt::PointingHandCursor;
    }
    // Reached only by a number outside the enumeration, such as 42 cast to Pointer.
    throw Error(ErrorCode::InvalidPropertyValue);
}

} // namespace qpx::forms
