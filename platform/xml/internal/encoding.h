#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the first bytes of a document say about the rest.

namespace qpx::xml {

/// The XML declaration.
struct Declaration {
    /// What stands between "<?xml" and "?>". We write only UTF-8, so any other encoding is left out of it.
    std::string content;
    /// In lower case; empty if none is named.
    std::string encoding;
};

/// Removes any byte order mark and any declaration from the start of `text`. A malformed declaration is an error.
std::optional<Declaration> takeDeclaration(std::string_view& text);

/// The bytes as UTF-8, which lies in `buffer` only if they had to be converted. An unknown encoding is an error.
std::string_view decodeBytes(std::string_view bytes, std::string& buffer);

} // namespace qpx::xml
