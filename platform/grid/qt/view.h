#pragma once

#include "platform/grid/flex_grid.h"
#include "platform/grid/navigation.h"
#include "platform/grid/qt/gesture.h"

#include <QPixmap>
#include <QScrollBar>
#include <QWidget>

namespace qpx::grid {

/// A grid's widget: shows the model, and turns input into selections and events.
class View : public QWidget {
public:
    explicit View(FlexGrid& grid);

    FlexGrid& grid() const { return grid_; }

    /// Cheap enough to call for every cell that is written: the work is done once, from the event loop.
    void invalidate();
    bool frozen() const { return frozen_; }
    void setFrozen(bool frozen);

    /// Notes where the pointer is, and gives that place as events report it.
    forms::Point pointAt(QPoint global);
    /// The same place, measured from the edge at which the first column stands.
    forms::Point pointerAmongCells() const;
    Cell cellNearPointer() const;
    /// From the control's corner, if the cell is on view.
    std::optional<forms::Point> middleOf(Cell cell) const;

    /// Selects on the user's behalf, which raises SelChange too.
    void select(Selection selection);
    void startDataDrag();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void arrange();
    QRect cellArea() const;
    std::optional<Cell> cellUnderPointer() const;
    void raiseMouseEvent(const FlexGrid::MouseEvent& raised, const QMouseEvent& event, Qt::MouseButtons buttons);
    bool pressCell(const QMouseEvent& event);
    void showPointer();
    void cancelGesture();
    void takeStep(Step step, bool extend);
    void offerDrop(QDropEvent& event, DragState state);

    FlexGrid& grid_;
    QScrollBar horizontalBar_{Qt::Horizontal, this};
    QScrollBar verticalBar_{Qt::Vertical, this};
    bool stale_ = false;
    bool frozen_ = false;
    QPixmap frozenPicture_;

    forms::Point pointer_;
    Cell pressedCell_;
    Qt::MouseButtons heldButtons_;
    /// What the held button is doing.
    std::shared_ptr<Gesture> gesture_;
    bool clickPending_ = false;
    QPoint wheelRemainder_;
    /// What another program or window is dragging over the grid.
    FlexGrid::Data incoming_;
};

} // namespace qpx::grid
