#pragma once

#include <QString>

#include <string>
#include <string_view>

// A script's strings are UTF-16, and may hold a surrogate without its partner, which UTF-8 has no form for. Such a
// surrogate travels as the three bytes that its number would have (ED A0 80 for U+D800): not UTF-8, so that a check
// for text that may not leave sees it and names it, where a "?" in its place would go out unnoticed.

namespace qpx::host {

/// The string as UTF-8, with a lone surrogate in the three-byte form.
std::string utf8Of(const QString& text);
/// The way back: the three-byte form of a surrogate becomes that surrogate again, and other bytes that are not UTF-8
/// become U+FFFD.
QString scriptStringOf(std::string_view text);

} // namespace qpx::host
