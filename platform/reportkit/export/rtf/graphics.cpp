/*
 * Writes one graphic as a floating RTF shape: its box in twips, and then a list of named
 * properties for outline, pen and fill. Lines and shapes stay vector shapes, while pictures and
 * drawings are embedded as an image, either from their own bytes or painted afresh. Items should
 * pass isGraphic first, which keeps out the pictures and drawings without area that could not be
 * painted.
 */
#include "platform/reportkit/export/rtf/graphics.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/pages/qt/painter.h"

#include <QImage>
#include <QPainter>

namespace qpx::reportkit::rtf {
namespace {

// These numbers are written out as the shape's type, so they belong to the format and must not be
// renumbered.
enum class Outline { Rectangle = 1, RoundedRectangle = 2, Ellipse = 3, Line = 20, Picture = 75 };

/// The unit of a shape's line width.
constexpr int emusPerTwip = 635;

void writeProperty(Markup& markup, std::string_view name, std::int64_t value)
{
    markup.raw("{\\sp{\\sn ").raw(name).raw("}{\\sv ").raw(std::to_string(value)).raw("}}");
}

void writeColor(Markup& markup, std::string_view name, Color color)
{
    const auto [red, green, blue] = forms::toRgb(color);
    writeProperty(markup, name, static_cast<std::int32_t>(forms::rgb(red, green, blue)));
}

void writePen(Markup& markup, const Pen& pen)
{
    constexpr int solid = 0, dashed = 1, dotted = 2;
    writeProperty(markup, "fLine", pen.style != PenStyle::None);
    writeColor(markup, "lineColor", pen.color);
    // Widened to 64 bits before it is multiplied: a pen of 15 twips gives 9525.
    writeProperty(markup, "lineWidth", std::int64_t{pen.width} * emusPerTwip);
    writeProperty(markup, "lineDashing",
                  pen.style == PenStyle::Dashed   ? dashed
                  : pen.style == PenStyle::Dotted ? dotted
                                                  : solid);
}

Outline outlineOf(const Placed& graphic)
{
    const auto* shape = graphic.as<ShapeItem>();
    if (!shape)
        return graphic.as<LineItem>() ? Outline::Line : Outline::Picture;
    switch (shape->kind) {
    case ShapeKind::Ellipse: return Outline::Ellipse;
    case ShapeKind::RoundedRectangle: return Outline::RoundedRectangle;
    default: return Outline::Rectangle;
    }
}

/// The item as the page shows it, fine enough to print.
forms::PicturePtr rendered(const Item& item)
{
    constexpr double dotsPerTwip = 200.0 / forms::twipsPerInch;
    constexpr double mostDots = 2400;

    const Rect& bounds = boundsOf(item);
    // The cap holds for the longer side: 28800 twips would give 4000 dots, so the scale drops to
    // 1/12 for 2400. That side must not be zero, which isGraphic sees to.
    const double scale = std::min(dotsPerTwip, mostDots / std::max(bounds.width, bounds.height));
    // A very thin item would round to no dots at all, and nothing can be painted on an empty
    // image.
    QImage image((QSize(bounds.width, bounds.height) * scale).expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scaling comes first, so that the shift is given in twips and brings the item's corner to the
    // image's origin.
    painter.scale(scale, scale);
    painter.translate(-bounds.left, -bounds.top);
    paintItems(painter, {&item, 1});
    // The painter has to let go of the image before it is moved away.
    painter.end();
    return forms::toPicture(std::move(image));
}

/// RTF's name for the picture's file format, or nothing if it has none.
std::string_view blipOf(const forms::Picture& picture)
{
    const std::string_view bytes(reinterpret_cast<const char*>(picture.bytes().data()), picture.bytes().size());
    return bytes.starts_with("\xFF\xD8") ? "\\jpegblip" : bytes.starts_with("\x89PNG") ? "\\pngblip" : "";
}

void writePicture(Markup& markup, const Placed& graphic)
{
    const auto* item = graphic.as<PictureItem>();
    // A picture's own bytes only do if it is stretched over its box, has no frame to be drawn, and
    // is in a format that blipOf can name.
    const bool servesAsItIs = item && item->picture && item->fit == PictureFit::Stretch && item->frame == Frame() &&
                              !blipOf(*item->picture).empty();
    const forms::PicturePtr picture = servesAsItIs ? item->picture : rendered(*graphic.item);

    writeProperty(markup, "fLine", false);
    markup.raw("{\\sp{\\sn pib}{\\sv {\\pict").raw(blipOf(*picture));
    markup.word("picw", picture->pixelWidth()).word("pich", picture->pixelHeight());
    markup.word("picwgoal", graphic.bounds.width).word("pichgoal", graphic.bounds.height);
    markup.hexadecimal(picture->bytes()).raw("}}}");
}

} // namespace

bool isGraphic(const Placed& placed)
{
    const bool hasArea = placed.bounds.width > 0 && placed.bounds.height > 0;
    if (const auto* item = placed.as<PictureItem>())
        return hasArea && (item->picture || item->frame != Frame());
    if (const auto* item = placed.as<DrawingItem>())
        return hasArea && item->drawing;
    // Lines need no area, as a level or upright one has no height or width.
    return placed.as<LineItem>() || placed.as<ShapeItem>();
}

void writeGraphic(Markup& markup, const Placed& graphic)
{
    const Rect& bounds = graphic.bounds;
    markup.raw("{\\shp{\\*\\shpinst").word("shpleft", bounds.left).word("shptop", bounds.top);
    markup.word("shpright", bounds.right()).word("shpbottom", bounds.bottom());
    markup.raw("\\shpbxcolumn\\shpbypara\\shpwr3\\shpfblwtxt1");
    writeProperty(markup, "shapeType", static_cast<int>(outlineOf(graphic)));
    writeProperty(markup, "fBehindDocument", true);

    if (const auto* line = graphic.as<LineItem>()) {
        writePen(markup, line->pen);
    } else if (const auto* shape = graphic.as<ShapeItem>()) {
        writePen(markup, shape->pen);
        writeProperty(markup, "fFilled", shape->fill.has_value());
        writeColor(markup, "fillColor", shape->fill.value_or(Color::White));
    } else {
        writePicture(markup, graphic);
    }
    markup.raw("}}\n");
}

} // namespace qpx::reportkit::rtf
