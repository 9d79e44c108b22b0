/*
 * Turns platform colours and fonts into Qt's, with the default font's family as the fallback.
 */
#include "platform/forms/qt/conversions.h"

#include <algorithm>

namespace qpx::forms {

QColor toQColor(Color color)
{
    const auto [red, green, blue] = toRgb(color);
    return {red, green, blue};
}

QFont toQFont(const Font& font, int unitsPerInch)
{
    QFont result;
    result.setFamilies({toQString(installedFamily(font.name)), toQString(installedFamily(Font().name))});
    // Nine points give 12 units at 96 to the inch and 180 at 1440. Qt accepts no size below 1.
    result.setPixelSize(std::max(1, qRound(font.size * twipsPerPoint * unitsPerInch / twipsPerInch)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    return result;
}

} // namespace qpx::forms
