#include "platform/reportkit/text/qt/typeface.h"

#include "platform/forms/qt/conversions.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <map>

namespace qpx::reportkit {

namespace {

constexpr int largestMeasuredSize = 4096;

constexpr char32_t latinEnd = 0x250;
// Dashes, quotation marks, the bullet and the ellipsis.
constexpr char32_t punctuationBegin = 0x2010;
constexpr char32_t punctuationEnd = 0x2027;

QFont measurableFont(forms::Font font)
{
    font.underline = font.strikethrough = false;
    QFont result = forms::toQFont(font, forms::twipsPerInch);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

} // namespace

const Typeface& Typeface::of(const forms::Font& font)
{
    static std::map<std::tuple<double, bool, bool, std::string>, Typeface, std::less<>> known;
    const auto key = std::tie(font.size, font.bold, font.italic, font.name);
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    // Fonts must not outlive the application's font database.
    if (known.empty())
        qAddPostRoutine([] { known.clear(); });
    return known.try_emplace(key, font).first->second;
}

Typeface::Typeface(const forms::Font& font) : font_(measurableFont(font)), rawFont_(QRawFont::fromFont(font_))
{
    // The font engine's heights overflow at the largest sizes, so they are taken at a moderate one.
    QRawFont reference = rawFont_;
    reference.setPixelSize(std::min(font_.pixelSize(), largestMeasuredSize));
    const double scale = std::max(1.0, double(font_.pixelSize()) / largestMeasuredSize);
    ascent_ = qRound(reference.ascent() * scale);
    lineHeight_ = std::max(1, qRound((reference.ascent() + reference.descent() + reference.leading()) * scale));

    QString characters;
    for (char32_t code = 0; code < latinEnd; ++code)
        characters += QChar(code);
    for (char32_t code = punctuationBegin; code < punctuationEnd; ++code)
        characters += QChar(code);

    const auto indexes = rawFont_.glyphIndexesForString(characters);
    const auto advances = rawFont_.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    glyphs_.resize(characters.size());
    for (qsizetype i = 0; i < advances.size(); ++i) {
        if (characters[i].isPrint())
            glyphs_[i] = {indexes[i], static_cast<float>(advances[i].x())};
    }
}

double Typeface::widthOf(std::string_view text) const
{
    double width = 0;
    if (forEachGlyph(text, [&](Glyph glyph) { width += glyph.advance; }))
        return width;
    return QFontMetricsF(font_).horizontalAdvance(forms::toQString(text));
}

Typeface::Glyph Typeface::nextWideGlyph(std::string_view text, std::size_t& position) const
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int following = (lead & 0xE0) == 0xC0 ? 1 : lead == 0xE2 ? 2 : 0;
    if (following == 0 || position + following > text.size())
        return {};

    char32_t code = lead & 0x1F;
    for (int i = 0; i < following; ++i)
        code = code << 6 | (text[position++] & 0x3F);
    if (code < latinEnd)
        return glyphs_[code];
    return code >= punctuationBegin && code < punctuationEnd ? glyphs_[code - punctuationBegin + latinEnd] : Glyph();
}

} // namespace qpx::reportkit
