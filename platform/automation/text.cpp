/*
 * Walks UTF-8 one character at a time: decode() reads a character, takeCharacter() also steps past
 * it, and appendCodePoint() encodes one. Positions are turned into byte offsets by walking from
 * the start, so their cost grows with the text. Case and accent changes map single characters
 * through small tables and leave alone what the tables lack. An invalid byte is read as U+FFFD
 * with size 1, so that loops move on, and functions that re-encode the text write U+FFFD in its
 * place.
 */
#include "platform/automation/text.h"

#include <algorithm>
#include <array>

namespace qpx::text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    std::size_t size;
};

/// The first character of a text that is not empty.
Decoded decode(std::string_view text)
{
    constexpr Decoded invalid{replacementCharacter, 1};
    // Indexed by the size in bytes, to refuse a character written longer than it needs. The bytes
    // C0 80 decode to 0, which is below the 0x80 that two bytes start at.
    constexpr std::array<char32_t, 5> smallestOfSize{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1};
    // Size 0 marks a byte that cannot start a character: a continuation byte, 0x80 to 0xBF, or
    // anything from 0xF8.
    const std::size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size == 0 || size > text.size())
        return invalid;

    // The mask keeps the payload bits of the lead byte, and each further byte adds six. E2 82 AC
    // starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> size);
    for (const char byte : text.substr(1, size - 1)) {
        // Only the lead byte is given up here. The byte that broke the sequence is decoded afresh,
        // so a valid character after a cut-off one survives.
        if ((byte & 0xC0) != 0x80)
            return invalid;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallestOfSize[size] || codePoint > 0x10FFFF || surrogate ? invalid : Decoded{codePoint, size};
}

char32_t takeCharacter(std::string_view& text)
{
    const auto [codePoint, size] = decode(text);
    text.remove_prefix(size);
    return codePoint;
}

/// The byte at which the character with this position starts, or the text's size.
std::size_t byteOffset(std::string_view text, std::size_t position)
{
    std::size_t offset = 0;
    // A position past the end stops at the text's size, which is what lets mid() take npos as its
    // default count.
    for (; position > 0 && offset < text.size(); --position)
        offset += decode(text.substr(offset)).size;
    return offset;
}

/// Capitals from `first` to `last`, every `step`th one, whose small letters lie `distance` further on.
struct CaseRange {
    int first;
    int last;
    int step;
    int distance;

    // The step tells capitals from small letters where they alternate: 0x100 is a capital, but
    // 0x101 lies one off and is not.
    bool holds(int capital) const { return capital >= first && capital <= last && (capital - first) % step == 0; }
};

/// Latin, Greek and Cyrillic.
constexpr CaseRange caseRanges[] = {
    {0xC0, 0xD6, 1, 32},    {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},    {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},   {0x14A, 0x176, 2, 1},  {0x178, 0x178, 1, -121}, {0x179, 0x17D, 2, 1},
    {0x391, 0x3A1, 1, 32},  {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80},   {0x410, 0x42F, 1, 32},
    {0x1EA0, 0x1EF8, 2, 1},
};

char32_t toLower(char32_t character)
{
    if (character < 0x80)
        return character >= 'A' && character <= 'Z' ? character + 32 : character;
    const int code = static_cast<int>(character);
    for (const CaseRange& range : caseRanges) {
        if (range.holds(code))
            return static_cast<char32_t>(code + range.distance);
    }
    return character;
}

char32_t toUpper(char32_t character)
{
    if (character < 0x80)
        return character >= 'a' && character <= 'z' ? character - 32 : character;
    const int code = static_cast<int>(character);
    for (const CaseRange& range : caseRanges) {
        // Goes back by the distance and asks whether a capital is there: 0xE9 - 32 is 0xC9, inside
        // the first range. The negative distance works the same way, taking 0xFF to 0x178.
        if (range.holds(code - range.distance))
            return static_cast<char32_t>(code - range.distance);
    }
    return character;
}

/// The letter under the accent, for a small Latin letter.
char32_t withoutAccent(char32_t character)
{
    constexpr char32_t first = 0xDF;
    constexpr std::string_view bases = "saaaaaaaceeeeiiiidnooooo.ouuuuy.y"
                                       "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllll"
                                       "nnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
    // Ties the table's length to its last character, U+017F, so a letter lost or added stops the
    // build instead of shifting the entries after it. A dot in the table marks a character that
    // stays as it is.
    static_assert(first + bases.size() == 0x180);
    if (character < first || character >= first + bases.size() || bases[character - first] == '.')
        return character;
    return static_cast<char32_t>(bases[character - first]);
}

std::string mapped(std::string_view text, char32_t (*change)(char32_t))
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        appendCodePoint(result, change(takeCharacter(text)));
    return result;
}

/// What Windows-1252 has at 0x80 to 0x9F. Everywhere else it agrees with Unicode.
constexpr std::array<char32_t, 32> ansiExtras{
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178,
};

bool isAnsiExtra(char32_t code)
{
    return code >= 0x80 && code < 0x80 + ansiExtras.size();
}

} // namespace

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string left(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, byteOffset(text, count)));
}

std::string right(std::string_view text, std::size_t count)
{
    const std::size_t total = length(text);
    // Without the minimum, a count above the length would wrap around below zero. Asking for 10 of
    // 3 characters starts at 0 and returns them all.
    return mid(text, total - std::min(count, total));
}

std::string mid(std::string_view text, std::size_t start, std::size_t count)
{
    return left(text.substr(byteOffset(text, start)), count);
}

bool contains(std::string_view text, std::string_view wanted)
{
    return text.find(wanted) != std::string_view::npos;
}

std::string trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Replaced text is not searched again, so a replacement may contain what it replaces: "a" to
    // "aa" turns "aba" into "aabaa". An empty `from` changes nothing.
    return join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    // An empty separator would be found at 0 for ever, so it skips the loop and leaves the text as
    // one piece.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::string lower(std::string_view text)
{
    return mapped(text, toLower);
}

std::string upper(std::string_view text)
{
    return mapped(text, toUpper);
}

bool equalsIgnoringCase(std::string_view left, std::string_view right)
{
    while (!left.empty() && !right.empty()) {
        // Folding both sides in step avoids two lowercase copies and stops at the first
        // difference. Invalid bytes all read as U+FFFD and so equal one another.
        if (toLower(takeCharacter(left)) != toLower(takeCharacter(right)))
            return false;
    }
    return left.empty() && right.empty();
}

bool containsIgnoringCase(std::string_view text, std::string_view wanted)
{
    return contains(lower(text), lower(wanted));
}

std::string sortKey(std::string_view text)
{
    const std::string small = lower(text);
    std::string key = mapped(small, withoutAccent);
    // The zero byte sorts before every other character, so an accented word comes straight after
    // its plain twin: "resume", then "résumé", then "resumes".
    if (key != small)
        key += '\0' + small;
    return key;
}

std::u32string toCodePoints(std::string_view text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    while (!text.empty())
        codePoints += takeCharacter(text);
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        appendCodePoint(text, codePoint);
    return text;
}

void appendCodePoint(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = replacementCharacter;

    // The number of continuation bytes, each of which carries six bits.
    int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte: C0, E0 or F0 for one, two or three
    // following bytes. For U+20AC that is E0 with 2, giving E2, and the loop adds 82 and AC.
    text += static_cast<char>(0xFF80u >> following | codePoint >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::string toAnsi(std::string_view text)
{
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Codes 0x80 to 0x9F cannot pass straight through, because those bytes mean other
        // characters in Windows-1252. They are looked up like the rest, so U+0081 is found and
        // kept, while U+0080 is not in the table and becomes "?".
        if (character <= 0xFF && !isAnsiExtra(character))
            bytes += static_cast<char>(character);
        else if (const auto extra = std::ranges::find(ansiExtras, character); extra != ansiExtras.end())
            bytes += static_cast<char>(0x80 + (extra - ansiExtras.begin()));
        else
            bytes += '?';
    }
    return bytes;
}

std::string fromAnsi(std::string_view bytes)
{
    std::string text;
    // The loop variable is unsigned so that bytes from 0x80 up do not turn negative before the
    // table lookup.
    for (const unsigned char byte : bytes)
        appendCodePoint(text, isAnsiExtra(byte) ? ansiExtras[byte - 0x80u] : byte);
    return text;
}

} // namespace qpx::text
