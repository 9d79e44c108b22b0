#pragma once

#include <string>
#include <string_view>

namespace qpx::xml {

/// Rewrites a document's text, from behind its declaration, so that a conforming parser keeps every character of its
/// values and sees no indentation. A DOCTYPE, and text that passes a limit, are an error before the parser meets them.
/// The result is `text` itself if it needs no change, else the new text in `buffer`.
std::string_view prepareForParser(std::string_view text, std::string& buffer);

} // namespace qpx::xml
