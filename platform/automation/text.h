#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Every length and position here counts characters, from 0. A byte that is not valid UTF-8 counts as
// one character.

namespace qpx::text {

std::size_t length(std::string_view text);
std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string mid(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
bool contains(std::string_view text, std::string_view wanted);

/// Removes blanks, and only blanks, from both ends.
std::string trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The empty text has no pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

constexpr bool isDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}
/// Only A to Z, in either case.
constexpr bool isLetter(char32_t character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}
/// At least one character, and nothing but 0 to 9.
bool isDigits(std::string_view text);

std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view left, std::string_view right);
bool containsIgnoringCase(std::string_view text, std::string_view wanted);
/// Texts whose keys compare as plain strings stand in dictionary order: case is ignored, and an accent only breaks a
/// tie.
std::string sortKey(std::string_view text);

/// An invalid byte becomes U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);
void appendCodePoint(std::string& text, char32_t codePoint);

/// The ANSI code page is Windows-1252. A character that it lacks becomes "?".
std::string toAnsi(std::string_view text);
std::string fromAnsi(std::string_view bytes);

} // namespace qpx::text
