/*
 * Lays out pages in twips on a scrolled viewport in pixels. No page's position is stored: it
 * follows from the page number, `scale_` and the scroll bars. New pages, a new zoom and a new
 * viewport size all pass through arrange(), which renews the scale and the bars' ranges and then
 * raises `changed`. Each movement of a bar arrives in scrollContentsBy(), which picks the current
 * page. Links are found by mapping a viewport point back to twips on the page beneath it.
 */
#include "platform/reportkit/viewer/qt/page_view.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/pages/qt/painter.h"
#include "platform/reportkit/viewer/viewer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace qpx::reportkit {
namespace {

// In pixels.
constexpr int gap = 12;
constexpr int shadow = 2;
constexpr int scrollStep = 24;

constexpr double scaleOf(int percent)
{
    return percent / 100.0 / forms::twipsPerPixel;
}

/// Whole pixels, and few enough that sums of them still fit.
int pixels(double length)
{
    // A quarter of the int range leaves room to add a few such results and a gap without overflow.
    constexpr double most = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::lround(std::clamp(length, -most, most)));
}

void setExtent(QScrollBar& bar, double content, int visible)
{
    // Content of 1000 pixels in a view of 600 can scroll by 400. Content that fits leaves the
    // range at 0.
    bar.setRange(0, std::max(0, pixels(content) - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(scrollStep);
}

/// Whether the key zooms in or out, if it zooms at all. Ctrl and the key that holds "+" unshifted zooms in as well.
std::optional<bool> zoomKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::ZoomIn) || event.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Equal))
        return true;
    if (event.matches(QKeySequence::ZoomOut))
        return false;
    return std::nullopt;
}

} // namespace

PageView::PageView()
{
    // If it came and went, a zoom that fits the width could never settle.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves would arrive only while a button is held, and links would not react
    // to the pointer.
    viewport()->setMouseTracking(true);
    // Qt then does not clear the background, so paintEvent must fill the whole exposed area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPages(std::span<const Page> pages)
{
    pages_ = pages;
    paper_ = {};
    for (const Page& page : pages)
        paper_ = {std::max(paper_.width, page.sheet.size.width), std::max(paper_.height, page.sheet.size.height)};
    // Both links carry page numbers and bounds of the old pages.
    pressed_.reset();
    hover({});

    // Read first, because arrange() may move the bars and with them the current page.
    const int page = currentPage_;
    arrange();
    // An unchanged layout keeps its exact scroll position. Otherwise the view goes to the top of
    // the same page, or to the last one if there are now fewer.
    if (currentPage_ != page || pageAt(0) != page)
        goToPage(page);
}

void PageView::goToPage(int page)
{
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    // This passes through scrollContentsBy(), which may pick another page, so the requested one is
    // set afterwards.
    verticalScrollBar()->setValue(pixels(static_cast<double>(page) * pitch()));
    // The last pages cannot be scrolled to the top, and may be current all the same.
    setCurrentPage(page);
}

void PageView::setCurrentPage(int page)
{
    if (std::exchange(currentPage_, page) != page)
        changed();
}

void PageView::setZoom(int zoom)
{
    // The range is not checked here: callers pass a percentage within the limits or one of the
    // viewer's two codes.
    zoom_ = zoom;
    arrange();
}

int PageView::shownZoom() const
{
    return pixels(scale_ / scaleOf(1));
}

std::optional<int> PageView::zoomStep(bool larger) const
{
    if (larger) {
        // At a shown zoom of 110 the next steps are 125 and 100. At exactly 100 they are 125 and
        // 75, as upper_bound skips an equal step and step[-1] lies below it.
        const auto step = std::ranges::upper_bound(zoomSteps, shownZoom());
        return step == zoomSteps.end() ? std::nullopt : std::optional(*step);
    }
    const auto step = std::ranges::lower_bound(zoomSteps, shownZoom());
    return step == zoomSteps.begin() ? std::nullopt : std::optional(step[-1]);
}

double PageView::scaleForZoom() const
{
    // Without pages there is no paper to fit, so the two codes count as 100 percent.
    if (zoom_ > 0 || pages_.empty())
        return scaleOf(zoom_ > 0 ? zoom_ : 100);
    const QSizeF room = viewport()->size() - QSize(2 * gap, 2 * gap);
    const double across = room.width() / std::max(1, paper_.width);
    const double down = room.height() / std::max(1, paper_.height);
    // A whole page needs the smaller of the two scales. The limits also catch a viewport smaller
    // than its gaps, where the room is negative.
    return std::clamp(zoom_ == Viewer::pageWidth ? across : std::min(across, down), scaleOf(smallestZoom),
                      scaleOf(largestZoom));
}

void PageView::arrange()
{
    const int page = currentPage_;
    // The place is noted in pages and twips while the old scale still holds. Pixel 1500 at a pitch
    // of 1000 is 1.5 pages, and becomes pixel 3000 at a pitch of 2000.
    const double pagesAbove = static_cast<double>(verticalScrollBar()->value()) / pitch();
    const double twipsToTheLeft = horizontalScrollBar()->value() / scale_;

    scale_ = scaleForZoom();
    setExtent(*horizontalScrollBar(), paper_.width * scale_ + 2 * gap, viewport()->width());
    // Each pitch includes the gap above its page, and the extra gap goes below the last one.
    setExtent(*verticalScrollBar(), static_cast<double>(pageCount()) * pitch() + gap, viewport()->height());
    // The ranges must be set before the values, which the bars cut to their range.
    horizontalScrollBar()->setValue(pixels(twipsToTheLeft * scale_));
    verticalScrollBar()->setValue(pixels(pagesAbove * pitch()));

    // Moving the bars may have chosen another page. The former one stays current while any of it
    // is in sight.
    if (page < pageCount() && paperOf(page).intersects(viewport()->rect()))
        currentPage_ = page;
    viewport()->update();
    changed();
}

int PageView::pitch() const
{
    // The tallest paper sets the pitch for all pages, so finding a page takes one division.
    return pixels(paper_.height * scale_) + gap;
}

int PageView::pageAt(int y) const
{
    // The gap above a page counts as part of it. Without pages the result is 0, which is then no
    // valid index.
    return std::clamp((verticalScrollBar()->value() + y) / pitch(), 0, std::max(0, pageCount() - 1));
}

QRect PageView::paperOf(int page) const
{
    const Size size = pages_[page].sheet.size;
    const int width = pixels(size.width * scale_);
    // A page 600 wide is centred in a view of 1000, at 200. One wider than the view starts after
    // the gap and scrolls.
    const int left = std::max(gap, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    const int top = pixels(static_cast<double>(page) * pitch()) + gap - verticalScrollBar()->value();
    return {left, top, width, pixels(size.height * scale_)};
}

QRectF PageView::areaOf(const Link& link) const
{
    return {paperOf(link.page).topLeft() + QPointF(link.bounds.left, link.bounds.top) * scale_,
            QSizeF(link.bounds.width, link.bounds.height) * scale_};
}

QPoint PageView::reveal(const Link& link)
{
    if (!QRectF(viewport()->rect()).contains(areaOf(link))) {
        const QPoint offCentre = areaOf(link).center().toPoint() - viewport()->rect().center();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + offCentre.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + offCentre.y());
    }
    // Worked out anew, since the link has moved, and near the ends of the bars it may not reach
    // the centre.
    return areaOf(link).center().toPoint();
}

std::optional<PageView::Link> PageView::linkAt(QPoint point) const
{
    const int page = pageAt(point.y());
    if (pages_.empty() || !paperOf(page).contains(point))
        return std::nullopt;
    const QPointF place = QPointF(point - paperOf(page).topLeft()) / scale_;
    const TextItem* item = pages_[page].hyperlinkAt({pixels(place.x()), pixels(place.y())});
    return item ? std::optional(Link{page, item->bounds, item->style->hyperlink}) : std::nullopt;
}

void PageView::hover(std::optional<Link> link)
{
    if (link == hovered_)
        return;
    hovered_ = std::move(link);
    viewport()->setCursor(hovered_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), forms::toQColor(Color::ApplicationWorkspace));
    if (pages_.empty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText);
        return;
    }
    // A page's shadow falls into the gap that pageAt() counts to the next page, so the search
    // starts one gap higher.
    for (int page = pageAt(event->rect().top() - gap); page <= pageAt(event->rect().bottom()); ++page)
        paintPage(painter, page);

    if (hovered_ && highlightsLinks) {
        QColor glow = forms::toQColor(Color::Highlight);
        glow.setAlphaF(0.25);
        painter.fillRect(areaOf(*hovered_), glow);
    }
}

void PageView::paintPage(QPainter& painter, int page) const
{
    const QRect paper = paperOf(page);
    painter.fillRect(paper.translated(shadow, shadow), QColor(0, 0, 0, 70));
    painter.fillRect(paper, Qt::white);

    // The clip, shift and scale must not carry over to the next page or to the glow. The clip is
    // set first, while units are still pixels.
    painter.save();
    painter.setClipRect(paper);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(paper.topLeft());
    painter.scale(scale_, scale_);
    paintItems(painter, pages_[page].items);
    painter.restore();
}

void PageView::resizeEvent(QResizeEvent*)
{
    arrange();
}

void PageView::scrollContentsBy(int dx, int dy)
{
    // The pages move away under the pointer, so the link is looked up again at the next mouse
    // move.
    hover({});
    viewport()->scroll(dx, dy);
    if (dy == 0)
        return;
    const bool atTheEnd =
        verticalScrollBar()->value() > 0 && verticalScrollBar()->value() == verticalScrollBar()->maximum();
    // The probe is the middle of the view, or of the first pitch if that is shorter: with a view
    // of 900 and a pitch of 400 it is 200, not 450. At the end it is the bottom edge, so that a
    // short last page becomes current.
    setCurrentPage(pageAt(atTheEnd ? viewport()->height() : std::min(viewport()->height(), pitch()) / 2));
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        goToPage(0);
    } else if (event->key() == Qt::Key_End) {
        // The foot of the last page, even where it is taller than the view.
        goToPage(pageCount());
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else if (const auto larger = zoomKey(*event)) {
        if (const auto step = zoomStep(*larger))
            setZoom(*step);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent* event)
{
    // With Ctrl held, the wheel zooms, a step for each notch.
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    event->accept();
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    const auto zoomBy = [this](bool larger) {
        if (const auto step = zoomStep(larger))
            setZoom(*step);
    };
    // Fine wheels send parts of a notch. Three turns of 50 make 150, which zooms one step at 120
    // and leaves 30.
    for (zoomTurn_ += event->angleDelta().y(); zoomTurn_ >= notch; zoomTurn_ -= notch)
        zoomBy(true);
    for (; zoomTurn_ <= -notch; zoomTurn_ += notch)
        zoomBy(false);
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    hover(linkAt(event->pos()));
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    // A click counts only if press and release meet the same link. Pressing another button clears
    // the link.
    pressed_ = event->button() == Qt::LeftButton ? linkAt(event->pos()) : std::nullopt;
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    // The handler may replace the pages, so it gets a copy of the text.
    if (const auto link = std::exchange(pressed_, {}); link && link == linkAt(event->pos()))
        linkClicked(link->text);
}

bool PageView::viewportEvent(QEvent* event)
{
    // The pointer leaves the viewport, not the view, so the event is caught here.
    if (event->type() == QEvent::Leave)
        hover({});
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace qpx::reportkit
