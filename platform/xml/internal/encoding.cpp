/*
 * Settles a document's encoding from its first bytes and takes the XML declaration off its front.
 * decodeBytes comes first and leaves the declaration in the text that it returns; takeDeclaration
 * then removes it before the parser runs. The helpers consume a string_view from the front, so
 * each one starts where the last stopped.
 */
#include "platform/xml/internal/encoding.h"

#include "platform/automation/text.h"
#include "platform/xml/internal/tree.h"

namespace qpx::xml {
namespace {

using namespace std::string_view_literals;

constexpr auto utf8Mark = "\xEF\xBB\xBF"sv;

void skipWhiteSpace(std::string_view& text)
{
    // The search gives npos when nothing but white space is left, and the minimum then removes it
    // all.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
}

/// Removes `wanted`, and the white space before it, from the start of `text`.
bool take(std::string_view& text, std::string_view wanted)
{
    // The white space goes even when `wanted` does not follow.
    skipWhiteSpace(text);
    if (!text.starts_with(wanted))
        return false;
    text.remove_prefix(wanted.size());
    return true;
}

Error malformedDeclaration()
{
    return xmlError("The XML declaration is malformed.");
}

/// The value of the declaration's next setting; empty unless that has this name.
std::string takeSetting(std::string_view& text, std::string_view name)
{
    if (!take(text, name))
        return {};
    // An empty quote means that the "=" or the opening quote is missing.
    const std::string_view quote = !take(text, "=") ? "" : take(text, "'") ? "'" : take(text, "\"") ? "\"" : "";
    // The value ends at either kind of quote, but the closing one must match: "1.0' is malformed.
    // A value that begins with white space is refused too, because take skips that before it
    // compares.
    const std::string value(text.substr(0, text.find_first_of("'\"<>?")));
    if (quote.empty() || !take(text, value) || !take(text, quote))
        throw malformedDeclaration();
    return value;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t index) -> char32_t {
        return static_cast<unsigned char>(bytes[index + !bigEndian]) << 8 |
               static_cast<unsigned char>(bytes[index + bigEndian]);
    };
    const auto isSurrogate = [](char32_t unit, char32_t first) { return (unit & 0xFC00) == first; };

    std::string text;
    // A last odd byte is dropped. A byte order mark is decoded like any other character, and
    // takeDeclaration removes it later.
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        char32_t character = unitAt(index);
        // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. Moving `index` here makes
        // the loop pass over the second unit; an unpaired surrogate goes on as it is.
        if (isSurrogate(character, 0xD800) && index + 3 < bytes.size() && isSurrogate(unitAt(index + 2), 0xDC00))
            character = 0x10000 + ((character & 0x3FF) << 10) + (unitAt(index += 2) & 0x3FF);
        text::appendCodePoint(text, character);
    }
    return text;
}

} // namespace

std::optional<Declaration> takeDeclaration(std::string_view& text)
{
    if (text.starts_with(utf8Mark))
        text.remove_prefix(utf8Mark.size());
    // Server pages often let a line break slip out before the declaration.
    skipWhiteSpace(text);
    constexpr auto opening = "<?xml"sv;
    // White space must follow, so that "<?xml-stylesheet" is not taken for a declaration.
    if (!text.starts_with(opening) || text.find_first_of(whiteSpace, opening.size()) != opening.size())
        return std::nullopt;

    text.remove_prefix(opening.size());
    // The order is fixed. A setting out of its place stays in the text and fails the test for
    // "?>".
    const std::string version = takeSetting(text, "version");
    const std::string encoding = takeSetting(text, "encoding");
    const std::string standalone = takeSetting(text, "standalone");
    if (version.empty() || !take(text, "?>"))
        throw malformedDeclaration();

    Declaration declaration{.content = "version=\"" + version + "\"", .encoding = text::lower(encoding)};
    if (declaration.encoding == "utf-8")
        declaration.content += " encoding=\"" + encoding + "\"";
    if (!standalone.empty())
        declaration.content += " standalone=\"" + standalone + "\"";
    return declaration;
}

std::string_view decodeBytes(std::string_view bytes, std::string& buffer)
{
    // Without a mark, a leading '<' shows the byte order. The sv suffix keeps the NUL in the
    // literal.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("<\0"sv))
        return buffer = fromUtf16(bytes, false);
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0<"sv))
        return buffer = fromUtf16(bytes, true);
    if (bytes.starts_with(utf8Mark))
        return bytes;

    // Read from a copy of the view, so that `bytes` keeps its declaration.
    std::string_view rest = bytes;
    const std::string encoding = takeDeclaration(rest).value_or(Declaration()).encoding;
    // A declaration that can be read byte by byte is not in UTF-16, whatever it says.
    if (encoding.empty() || encoding == "utf-8" || encoding == "utf-16")
        return bytes;
    if (encoding == "windows-1252" || encoding == "iso-8859-1" || encoding == "us-ascii")
        return buffer = text::fromAnsi(bytes);
    throw xmlError("The encoding " + encoding + " is not supported.");
}

} // namespace qpx::xml
