#pragma once

#include "platform/forms/font.h"
#include "platform/forms/geometry.h"

#include <QFont>
#include <QRawFont>

#include <string_view>
#include <vector>

namespace qpx::reportkit {

/// A font's measurements in twips, without hinting or kerning, so that they hold on every device.
///
/// Most text is plain: each character is one glyph of this font, whose advance comes from a table. Text that needs
/// shaping or another font is left to Qt.
class Typeface {
public:
    struct Glyph {
        /// 0 for a character that is not plain.
        quint32 index = 0;
        float advance = 0;
    };

    /// Typefaces are kept for as long as the application. Underlining and striking make no difference to one.
    static const Typeface& of(const forms::Font& font);

    explicit Typeface(const forms::Font& font);

    forms::Twips ascent() const { return ascent_; }
    forms::Twips lineHeight() const { return lineHeight_; }
    double widthOf(std::string_view text) const;

    /// Calls `take` with each glyph, and stops with false at a character that is not plain.
    bool forEachGlyph(std::string_view text, const auto& take) const
    {
        for (std::size_t position = 0; position < text.size();) {
            const auto byte = static_cast<unsigned char>(text[position]);
            const Glyph glyph = byte < 0x80 ? (++position, glyphs_[byte]) : nextWideGlyph(text, position);
            if (glyph.index == 0)
                return false;
            take(glyph);
        }
        return true;
    }

    const QFont& font() const { return font_; }
    const QRawFont& rawFont() const { return rawFont_; }

private:
    Glyph nextWideGlyph(std::string_view text, std::size_t& position) const;

    QFont font_;
    QRawFont rawFont_;
    forms::Twips ascent_;
    forms::Twips lineHeight_;
    /// The Latin letters by their codes, and then the punctuation.
    std::vector<Glyph> glyphs_;
};

} // namespace qpx::reportkit
