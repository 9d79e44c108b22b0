/*
 * Converts text to the escaped form that the tree can hold, and back. toStored copies runs of
 * plain bytes whole and passes each other byte to storeNext, which escapes the character there
 * only if needsEscape asks for it. The marker is escaped as well, so in text stored this way a
 * marker can only begin an escape, and fromStored needs no further test.
 */
#include "platform/xml/internal/stored_text.h"

#include "platform/automation/text.h"

#include <charconv>
#include <cstdint>

namespace qpx::xml {
namespace {

constexpr std::string_view marker = "\uFDD0";
constexpr std::size_t codeDigits = 4;

} // namespace

bool needsEscape(char32_t character)
{
    if (character < ' ')
        return character != '\t' && character != '\n' && character != '\r';
    // In UTF-8 all three begin with the byte 0xEF, which is why mayNeedEscape looks for it.
    return character == 0xFDD0 || character == 0xFFFE || character == 0xFFFF;
}

void appendEscape(std::string& stored, char32_t character)
{
    stored += marker;
    // Four digits are enough, as needsEscape accepts nothing above 0xFFFF: 0x1F becomes 001F.
    for (int shift = 12; shift >= 0; shift -= 4)
        stored += "0123456789ABCDEF"[(character >> shift) & 0xF];
}

std::size_t storeNext(std::string& stored, std::string_view text)
{
    const auto byte = static_cast<unsigned char>(text.front());
    if (mayNeedEscape(byte)) {
        // A character that starts with 0xEF takes three bytes, as many as the marker.
        const std::size_t size = byte < ' ' ? 1 : marker.size();
        const char32_t character = byte < ' ' ? byte : text::toCodePoints(text.substr(0, size)).front();
        if (needsEscape(character)) {
            appendEscape(stored, character);
            return size;
        }
    }
    stored += text.front();
    return 1;
}

std::string toStored(std::string_view text)
{
    std::string stored;
    stored.reserve(text.size());
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && !mayNeedEscape(text[plain]))
            ++plain;
        stored += text.substr(0, plain);
        text.remove_prefix(plain);
        if (!text.empty())
            text.remove_prefix(storeNext(stored, text));
    }
    return stored;
}

std::string_view fromStored(std::string_view stored, std::string& buffer)
{
    std::size_t escape = stored.find(marker);
    if (escape == std::string_view::npos)
        return stored;

    buffer.clear();
    // Decoded characters go to the buffer and are not searched again, so an escaped marker comes
    // back as plain text.
    for (; escape != std::string_view::npos; escape = stored.find(marker)) {
        buffer += stored.substr(0, escape);
        const std::string_view digits = stored.substr(escape + marker.size(), codeDigits);
        std::uint32_t character = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), character, 16);
        text::appendCodePoint(buffer, character);
        stored.remove_prefix(escape + marker.size() + digits.size());
    }
    return buffer += stored;
}

} // namespace qpx::xml
