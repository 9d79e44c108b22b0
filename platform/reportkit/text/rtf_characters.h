#pragma once

#include <optional>
#include <string>
#include <string_view>

// In RTF a character's meaning depends on its font and its height on the line. Here it becomes the Unicode character
// that means the same in any font, so that "50 μg" never prints as "50 mg", nor "10⁹" as "109".

namespace qpx::reportkit::rtf {

constexpr int ansiCodePage = 1252;

/// The code page of a font's character set, unless the document's own holds.
std::optional<int> codePageOfCharset(int charset);

/// A code page that is not known is read as the ANSI one.
std::string decode(std::string_view bytes, int codePage);

/// A font that has other signs in the place of its letters.
enum class SignFont { Symbol, Wingdings };

std::optional<SignFont> signFontNamed(std::string_view name);

/// The sign at this place in the font. Of one that has no likeness, a bullet.
char32_t signOf(SignFont font, char32_t place);

/// The character that a field such as `SYMBOL 109 \f "Symbol"` stands for; nothing for a field of another kind.
/// `surrounding` is the font around the field, which holds unless the field names one.
std::optional<char32_t> symbolOfField(std::string_view code, std::optional<SignFont> surrounding);

enum class Level { Baseline, Raised, Lowered };

/// Digits and their signs take their raised or lowered forms. Letters have none, and stay as they are.
std::string atLevel(std::string_view text, Level level);

} // namespace qpx::reportkit::rtf
