#pragma once

#include "platform/forms/color.h"
#include "platform/forms/font.h"
#include "platform/forms/geometry.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <memory>
#include <string_view>

class QImage;

// Between the platform's values and Qt's. For platform/ and host/ only.

namespace qpx::forms {

class Picture;

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QColor toQColor(Color color);

/// The font for a painter that has this many units to the inch: pixels unless told otherwise, and `twipsPerInch` for
/// one that draws in twips. The size is set in those units, so it does not depend on the device.
QFont toQFont(const Font& font, int unitsPerInch = pixelsPerInch);

const QImage& toQImage(const Picture& picture);
std::shared_ptr<Picture> toPicture(QImage image);

inline QPoint toPixels(Point point)
{
    return {toPixels(point.x), toPixels(point.y)};
}

inline QSize toPixels(Size size)
{
    return {toPixels(size.width), toPixels(size.height)};
}

inline QRect toPixels(const Rect& rect)
{
    return {toPixels(Point{rect.left, rect.top}), toPixels(rect.size())};
}

inline Point toTwips(QPoint point)
{
    return {toTwips(point.x()), toTwips(point.y())};
}

inline Size toTwips(QSize size)
{
    return {toTwips(size.width()), toTwips(size.height())};
}

} // namespace qpx::forms
