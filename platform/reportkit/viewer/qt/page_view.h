#pragma once

#include "platform/automation/event.h"
#include "platform/reportkit/pages/page.h"

#include <QAbstractScrollArea>

#include <array>

namespace qpx::reportkit {

/// Pages, one below the other. It paints only those in view, and at the screen's own resolution.
class PageView : public QAbstractScrollArea {
public:
    static constexpr int smallestZoom = 10;
    static constexpr int largestZoom = 800;
    /// Those that the zoom box offers, and that the buttons and the wheel step through.
    static constexpr std::array<int, 11> zoomSteps{smallestZoom, 25, 50, 75, 100, 125, 150, 200, 300, 400, largestZoom};

    /// A hyperlink on a page.
    struct Link {
        int page = 0;
        Rect bounds;
        std::string text;

        bool operator==(const Link&) const = default;
    };

    PageView();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// The pages must last until others are given. The view stays on the page of the same number.
    void setPages(std::span<const Page> pages);

    /// Counts from 0.
    int currentPage() const { return currentPage_; }
    /// A page that does not exist stands for the nearest one.
    void goToPage(int page);

    /// A percentage, or one of the viewer's two codes.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    /// The percentage at which the pages now show.
    int shownZoom() const;
    /// The step of the zoom beyond the shown one, larger or smaller, or nothing past the last.
    std::optional<int> zoomStep(bool larger) const;

    /// Scrolls to the link, and returns where in the viewport its middle then lies.
    QPoint reveal(const Link& link);

    bool highlightsLinks = false;
    /// Shown in the middle of the view while it has no pages.
    QString emptyText;

    /// The pages, the current page or the zoom have changed.
    Event<> changed;
    Event<const std::string&> linkClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    double scaleForZoom() const;
    /// Fits the scale and the scroll bars to the pages and the viewport, and keeps the reader's place.
    void arrange();
    /// From the top of one page to that of the next, in pixels.
    int pitch() const;
    int pageAt(int y) const;
    /// In the viewport.
    QRect paperOf(int page) const;
    QRectF areaOf(const Link& link) const;
    std::optional<Link> linkAt(QPoint point) const;
    void hover(std::optional<Link> link);
    void setCurrentPage(int page);
    void paintPage(QPainter& painter, int page) const;

    std::span<const Page> pages_;
    /// Large enough for any of the pages.
    Size paper_;
    int zoom_ = 100;
    /// Pixels to the twip.
    double scale_ = 1.0 / forms::twipsPerPixel;
    int currentPage_ = 0;
    std::optional<Link> hovered_;
    std::optional<Link> pressed_;
    /// What the wheel has turned with Ctrl held, short of a whole notch.
    int zoomTurn_ = 0;
};

} // namespace qpx::reportkit
