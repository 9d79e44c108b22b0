/*
 * Paints the design surface from back to front: each band's title and body, then the right edge,
 * the selection and last the proposal, so that whatever the user is about to do lies on top.
 * Positions come from a SurfaceMap that is built anew for each call. The controls' own contents
 * are painted as items in twips, while frames, placeholders and handles are drawn straight in
 * pixels. Most helpers put the painter back as they found it, which the later ones depend on.
 */
#include "platform/reportkit/designer/qt/surface_painter.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/qt/look.h"
#include "platform/reportkit/engine/preview.h"
#include "platform/reportkit/pages/qt/painter.h"

#include <QPainter>
#include <QScopeGuard>

namespace qpx::reportkit::designer {
namespace {

using forms::toPixels;
using forms::toQString;

constexpr double hiddenOpacity = 0.35;
constexpr double proposedOpacity = 0.6;

// The caller must keep the returned guard in a variable. It restores the painter when it is
// destroyed, so a temporary would undo the save before anything is drawn.
[[nodiscard]] auto saved(QPainter& painter)
{
    painter.save();
    return qScopeGuard([&painter] { painter.restore(); });
}

QColor tint(QColor color)
{
    // 32 of 255 is about an eighth, so controls beneath the tint remain readable.
    color.setAlpha(32);
    return color;
}

/// Through the painter that prints, so that design and print look alike.
void paintInTwips(QPainter& painter, const Band& band, const std::vector<Item>& items, double opacity = 1)
{
    const auto restore = saved(painter);
    // The shift is in pixels and must come before the scaling; after it, the offset would be
    // divided by twipsPerPixel as well. Only the height changes from band to band, so nothing is
    // added sideways.
    painter.translate(0, toPixels(band.body.top));
    painter.scale(1.0 / forms::twipsPerPixel, 1.0 / forms::twipsPerPixel);
    painter.setOpacity(opacity);
    paintItems(painter, items);
}

std::vector<Item> previewsOf(const Section& section, bool visible)
{
    std::vector<Item> items;
    for (const auto& control : section.Controls) {
        // Controls of the other visibility and those without a preview both end up as an empty
        // optional and are skipped. Two calls, one for each visibility, let the hidden controls be
        // painted fainter as a group.
        if (auto item = control->Visible == visible ? previewOf(*control) : std::nullopt)
            items.push_back(*std::move(item));
    }
    return items;
}

/// What to write on a control that would otherwise show nothing.
std::string placeholderOf(const Control& control)
{
    if (const auto* body = control.as<RichEdit>(); body && body->Text().empty())
        return body->DataField.empty() ? "Double-click to type" : body->DataField;
    if (const auto* image = control.as<Image>(); image && !image->Picture)
        return image->Name;
    // Other kinds of control give an empty text, for which paintOutlines still draws the frame.
    return control.as<Signature>() ? control.Name : "";
}

void paintGrid(QPainter& painter, const QRect& body)
{
    // A dot at every step would grey the paper.
    constexpr int spacing = toPixels(2 * Grid::step);
    // Dots are collected only for the clipped part of the body, so a small repaint of a tall
    // section stays cheap.
    const QRect shown = body & painter.clipBoundingRect().toAlignedRect();
    QList<QPoint> dots;
    // Rows count from the body's top, not from the clip, so that the dots of separate repaints
    // line up. With a spacing of 10, a body at 40 and a clip from 57, the first row is 57 - 17 %
    // 10 = 50. Columns count from 0.
    for (int y = shown.top() - (shown.top() - body.top()) % spacing; y <= shown.bottom(); y += spacing) {
        for (int x = shown.left() / spacing * spacing; x <= shown.right(); x += spacing)
            dots.append({x, y});
    }
    painter.setPen(colors::grid);
    painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
}

void paintOutlines(QPainter& painter, const Band& band)
{
    for (const auto& control : band.section->Controls) {
        // Data controls are drawn in the title by paintTitle, and a control without a size has no
        // area to frame.
        if (control->as<StrokedControl>() || control->as<DataControl>() || control->bounds().size() == Size())
            continue;
        const QRect place = toPixels(band.placeOf(*control));
        painter.setPen(colors::grid);
        painter.drawRect(place);
        painter.setPen(colors::faintInk);
        painter.drawText(place.adjusted(4, 3, -4, 0), toQString(placeholderOf(*control)));
    }
}

void paintBody(QPainter& painter, const Band& band, const Grid& grid)
{
    const Section& section = *band.section;
    const QRect body = toPixels(band.body);
    const auto restore = saved(painter);
    // A line may lie along the bottom edge.
    painter.setClipRect(body.adjusted(0, 0, 0, 1), Qt::IntersectClip);
    painter.fillRect(body, section.BackStyle == Backing::Opaque ? forms::toQColor(section.BackColor) : Qt::white);
    if (grid.shown)
        paintGrid(painter, body);
    // Outlines come before the previews, so that whatever a control paints covers its frame and
    // placeholder.
    paintOutlines(painter, band);
    paintInTwips(painter, band, previewsOf(section, true));
    paintInTwips(painter, band, previewsOf(section, false), hiddenOpacity);
}

void paintDataControl(QPainter& painter, const QRect& place, const Control& control)
{
    painter.setPen(colors::edge);
    painter.setBrush(Qt::white);
    painter.drawRect(place);
    iconOf(glyphs::column).paint(&painter, place.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter);
    painter.setPen(colors::ink);
    painter.drawText(place.adjusted(place.height() + 7, 1, 0, 0), Qt::AlignVCenter, toQString(control.Name));
}

void paintTitle(QPainter& painter, const Band& band, bool selected)
{
    const Section& section = *band.section;
    const QRect title = toPixels(band.title());
    // Also takes back the white brush that paintDataControl sets. Left in place, it would fill the
    // frames drawn later by paintSelected and paintMarquee and hide what is inside them.
    const auto restore = saved(painter);
    painter.fillRect(title, selected ? colors::selectedTitle : colors::title);
    painter.fillRect(title.adjusted(0, title.height() - 1, 0, 0), colors::edge);
    painter.fillRect(toPixels(band.bottomEdge()), colors::edge);

    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(section.Visible ? colors::ink : colors::faintInk);
    QRect name;
    // The text's extent is returned in name while the bold font is still set; the grouping column
    // is placed 8 pixels to the right of it.
    painter.drawText(title.adjusted(6, 0, 0, 0), Qt::AlignVCenter, toQString(section.Name), &name);

    painter.setFont(plain);
    painter.setPen(colors::faintInk);
    if (section.Type == SectionType::GroupHeader && !section.DataField.empty())
        painter.drawText(title.adjusted(name.right() + 8, 0, 0, 0), Qt::AlignVCenter,
                         "by " + toQString(section.DataField));
    for (const auto& control : section.Controls) {
        if (control->as<DataControl>())
            paintDataControl(painter, toPixels(band.placeOf(*control)), *control);
    }
}

void paintSelected(QPainter& painter, const Control& control, const Rect& place)
{
    const auto restore = saved(painter);
    painter.setPen(colors::accent);
    if (!control.as<Line>())
        painter.drawRect(toPixels(place));
    painter.setBrush(Qt::white);
    // An outline one pixel wide adds a pixel to each dimension, so a size of 4 covers 5 by 5
    // pixels, and the shift by 2 centres it on the handle.
    for (const Handle& handle : handlesOf(control))
        painter.drawRect(QRect(toPixels(handle.on(place)) - QPoint(2, 2), QSize(4, 4)));
}

void paintMarquee(QPainter& painter, const Rect& place)
{
    painter.fillRect(toPixels(place), tint(colors::accent));
    painter.setPen(QPen(colors::accent, 1, Qt::DashLine));
    painter.drawRect(toPixels(place));
}

void paintProposal(QPainter& painter, const SurfaceMap& map, const Proposal& proposal)
{
    for (const auto& [control, section, bounds] : proposal.placements) {
        // The band is that of the proposed section, so a control on its way to another section
        // already appears there.
        const Band* band = map.bandOf(*section);
        if (!band)
            continue;
        // The proposed bounds go to a clone, because the control in the report must not change
        // while a gesture is only being shown.
        const ControlPtr ghost = control->clone();
        ghost->setBounds(bounds);
        if (auto item = previewOf(*ghost))
            paintInTwips(painter, *band, {*std::move(item)}, proposedOpacity);
        paintMarquee(painter, band->placeOf(*ghost));
    }
    if (proposal.edge)
        painter.fillRect(toPixels(*proposal.edge), colors::accent);
    if (proposal.lasso)
        paintMarquee(painter, *proposal.lasso);
}

} // namespace

void paintSurface(QPainter& painter, const LayoutEditor& editor, const Proposal& proposal)
{
    const SurfaceMap map(*editor.report());
    const Elements selection = editor.selection();
    for (const Band& band : map.bands()) {
        paintTitle(painter, band, std::ranges::count(selection, ElementPtr(band.section)) > 0);
        paintBody(painter, band, editor.grid);
    }
    painter.fillRect(toPixels(map.rightEdge()), colors::edge);
    // Comes after all the bands, since a handle at a section's border reaches into the
    // neighbouring band, which would paint over it.
    for (const auto& control : editor.selectedControls())
        paintSelected(painter, *control, map.bandOf(*control)->placeOf(*control));
    paintProposal(painter, map, proposal);
}

} // namespace qpx::reportkit::designer
