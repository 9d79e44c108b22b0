/*
 * Converts strings between UTF-16 and UTF-8 without losing lone surrogates. Both functions hand
 * the whole text to Qt when it can hold none, and otherwise walk it, giving Qt the pieces between
 * surrogates and handling the surrogates themselves.
 */
#include "host/script_text.h"

namespace qpx::host {

namespace {

/// The lead byte of the three-byte forms from U+D000 to U+DFFF. Those of surrogates go on with A0 to BF.
constexpr char surrogateLead = '\xED';

bool isSurrogateForm(std::string_view text, std::size_t at)
{
    return at + 2 < text.size() && text[at] == surrogateLead && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0xA0 &&
           (static_cast<unsigned char>(text[at + 2]) & 0xC0) == 0x80;
}

// U+D800 shows the sums: shifted by 6 and masked it gives 0x20, hence the byte A0, and its low six
// bits give 80.
void appendSurrogateForm(std::string& utf8, char16_t surrogate)
{
    utf8 += surrogateLead;
    utf8 += static_cast<char>(0x80 | (surrogate >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (surrogate & 0x3F));
}

} // namespace

std::string utf8Of(const QString& text)
{
    if (text.isValidUtf16())
        return text.toStdString();

    // A lone surrogate ends each piece that Qt converts, and is written by hand.
    std::string utf8;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        // A proper pair is stepped over whole and stays in the pending piece, so that Qt writes it
        // as one character.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
        } else if (unit.isSurrogate()) {
            utf8 += QStringView(text).sliced(start, at - start).toUtf8().toStdString();
            appendSurrogateForm(utf8, unit.unicode());
            start = at + 1;
        }
    }
    return utf8 + QStringView(text).sliced(start).toUtf8().toStdString();
}

QString scriptStringOf(std::string_view text)
{
    std::size_t at = text.find(surrogateLead);
    if (at == std::string_view::npos)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));

    QString string;
    std::size_t start = 0;
    for (; at != std::string_view::npos; at = text.find(surrogateLead, at + 1)) {
        // The lead byte also begins valid characters, U+D000 to U+D7FF, which stay in the pending
        // piece for Qt.
        if (!isSurrogateForm(text, at))
            continue;
        string += QString::fromUtf8(text.data() + start, static_cast<qsizetype>(at - start));
        const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
        string += QChar(static_cast<char16_t>(0xD000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)));
        start = at + 3;
        // With the one that the search adds, this resumes just behind the three bytes.
        at += 2;
    }
    return string + QString::fromUtf8(text.data() + start, static_cast<qsizetype>(text.size() - start));
}

} // namespace qpx::host
