#pragma once

#include <string>
#include <string_view>

// The server writes control characters raw, even NUL, though XML forbids them and libxml2's strings cannot hold them
// all. Inside the tree each stands as the noncharacter U+FDD0 followed by its code in four hexadecimal digits.

namespace qpx::xml {

/// Whether a character can stand in the tree only in its escaped form.
bool needsEscape(char32_t character);

/// Whether a character that needs an escape can begin with this byte.
constexpr bool mayNeedEscape(unsigned char byte)
{
    return byte < ' ' || byte == 0xEF;
}

void appendEscape(std::string& stored, char32_t character);

/// Appends the start of `text`, which is one byte or one escape, and returns the number of bytes that it took.
std::size_t storeNext(std::string& stored, std::string_view text);

std::string toStored(std::string_view text);

/// The text behind `stored`. It lies in `buffer` only if it held an escape.
std::string_view fromStored(std::string_view stored, std::string& buffer);

} // namespace qpx::xml
