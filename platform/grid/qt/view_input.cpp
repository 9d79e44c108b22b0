/*
 * Turns mouse, wheel, keyboard and drop input into selections, scrolling and the grid's events. A
 * press may store a gesture in gesture_; moves feed it, and a release, Escape or a failure ends
 * it. Calls that can run handlers go through guarded, whose false result cancels a moving gesture
 * or withholds SelChange after a press. Handlers may re-enter the view, so shared state is taken
 * or updated before they run. Drops from outside keep their data in incoming_ from enter until
 * leave or drop.
 */
#include "platform/forms/qt/input_codes.h"
#include "platform/grid/qt/drag.h"
#include "platform/grid/qt/view.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

// The mouse, the keyboard and drops from outside.

namespace qpx::grid {
namespace {

// A standard wheel step is 120 units, so this is 40 and one notch moves three lines.
constexpr int wheelUnitsPerLine = QWheelEvent::DefaultDeltasPerStep / 3;

// The buttons are passed in because presses and releases report the button that changed, while
// moves report those held.
Mouse mouseOf(const QMouseEvent& event, Qt::MouseButtons buttons)
{
    return {event.globalPosition().toPoint(), forms::buttonCode(buttons), forms::shiftCode(event.modifiers())};
}

// A drop's position is relative to the widget; mapping it gives global coordinates, as for mouse
// events.
Mouse mouseOf(const QDropEvent& event, const QWidget& target)
{
    return {target.mapToGlobal(event.position().toPoint()), forms::buttonCode(event.buttons()),
            forms::shiftCode(event.modifiers())};
}

std::optional<Step> stepFor(const QKeyEvent& event, bool rightToLeft)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Up: return Step::Up;
    case Qt::Key_Down: return Step::Down;
    case Qt::Key_Left: return rightToLeft ? Step::Forward : Step::Back;
    case Qt::Key_Right: return rightToLeft ? Step::Back : Step::Forward;
    case Qt::Key_PageUp: return Step::PageUp;
    case Qt::Key_PageDown: return Step::PageDown;
    case Qt::Key_Home: return control ? Step::GridStart : Step::RowStart;
    case Qt::Key_End: return control ? Step::GridEnd : Step::RowEnd;
    default: return std::nullopt;
    }
}

// The mask here and the cast in answer depend on the effect values being equal to those of
// Qt::DropAction.
std::int32_t allowedBy(const QDropEvent& event)
{
    return event.possibleActions().toInt() & (effect::copy | effect::move);
}

void answer(QDropEvent& event, std::int32_t chosen)
{
    event.setDropAction(static_cast<Qt::DropAction>(chosen));
    event.setAccepted(chosen != effect::none);
}

} // namespace

void View::select(Selection selection)
{
    grid_.moveSelection(selection.current, selection.end, FlexGrid::Announce::BeforeEntering);
}

// Also updates pointer_, so a handler that asks for the cell at the pointer gets the one for this
// event.
void View::raiseMouseEvent(const FlexGrid::MouseEvent& raised, const QMouseEvent& event, Qt::MouseButtons buttons)
{
    Mouse mouse = mouseOf(event, buttons);
    const forms::Point point = pointAt(mouse.global);
    grid_.guarded([&] { raised(mouse.button, mouse.shift, point.x, point.y); });
}

void View::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a gesture cancels it before the new press is looked at.
    cancelGesture();
    heldButtons_ = event->buttons() | event->button();
    pointAt(event->globalPosition().toPoint());
    pressedCell_ = cellNearPointer();
    const bool left = event->button() == Qt::LeftButton;
    // An automatic drag takes the left press whole: no cell is selected and MouseDown is not
    // raised.
    if (left && grid_.DragMode() == Dragging::Automatic) {
        gesture_ = dragControl(*this);
        return;
    }

    // An edge that can be resized comes before the cell beneath it. Such a press neither selects
    // nor ends in Click.
    gesture_ = left ? resizeAtPointer(*this) : nullptr;
    clickPending_ = !gesture_;
    // The selection is made before MouseDown, so its handler sees the new one, and SelChange
    // follows. clickPending_ is already set by then, because startDataDrag may clear it during the
    // handler.
    const bool selected = left && !gesture_ && pressCell(*event);
    raiseMouseEvent(grid_.MouseDown, *event, event->button());
    if (selected)
        grid_.guarded([&] { grid_.SelChange(); });
}

// Returns true only if the selection was made without failure. With Shift the current cell stays
// as the anchor and only the other end moves to the pressed cell.
bool View::pressCell(const QMouseEvent& event)
{
    const auto pressed = cellUnderPointer();
    if (!pressed || !hasScrollingCells(grid_))
        return false;
    const Cell end = selectableCell(grid_, *pressed);
    const bool extend = event.modifiers().testFlag(Qt::ShiftModifier);
    const Sweep sweep = sweepFrom(grid_, *pressed);
    const Selection selection = widened(grid_, {extend ? grid_.currentCell() : end, end}, sweep);
    gesture_ = sweepSelection(*this, sweep);
    return grid_.guarded([&] { grid_.select(selection.current, selection.end); });
}

void View::mouseMoveEvent(QMouseEvent* event)
{
    // The release may have gone to a dialog that a handler showed.
    heldButtons_ = event->buttons();
    if (!heldButtons_)
        cancelGesture();
    if (!gesture_ || !gesture_->isDrag())
        raiseMouseEvent(grid_.MouseMove, *event, event->buttons());

    // The local copy keeps the gesture alive if a handler replaces or drops gesture_ while move
    // runs.
    if (const auto gesture = gesture_) {
        bool goesOn = true;
        if (!grid_.guarded([&] { goesOn = gesture->move(mouseOf(*event, event->buttons())); }))
            cancelGesture();
        else if (!goesOn)
            gesture_.reset();
    }
    if (!gesture_)
        showPointer();
}

void View::mouseReleaseEvent(QMouseEvent* event)
{
    heldButtons_ = event->buttons() & ~event->button();
    // The exchange stands first, so the pending click is used up even when the release falls
    // outside the widget.
    const bool clicked = std::exchange(clickPending_, false) && rect().contains(event->position().toPoint());
    const auto gesture = std::exchange(gesture_, nullptr);
    showPointer();
    if (gesture)
        grid_.guarded([&] { gesture->release(mouseOf(*event, event->button())); });
    // A drag reports its own end, so neither MouseUp nor Click follows.
    if (gesture && gesture->isDrag())
        return;
    raiseMouseEvent(grid_.MouseUp, *event, event->button());
    if (clicked)
        grid_.guarded([&] { grid_.Click(); });
}

void View::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second click that has strayed into the next row must not confirm the row before.
    pointAt(event->globalPosition().toPoint());
    // In the same cell DblClick stands in for the second press: clickPending_ stays false, and the
    // release that follows raises MouseUp without another Click.
    if (cellNearPointer() != pressedCell_)
        mousePressEvent(event);
    else
        grid_.guarded([&] { grid_.DblClick(); });
}

void View::showPointer()
{
    if (const auto moves = resizableEdgeAtPointer(*this))
        setCursor(*moves == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        setCursor(forms::toCursorShape(grid_.mousePointer()));
}

void View::cancelGesture()
{
    // Emptied before cancel runs, so a nested call finds nothing left to cancel.
    if (const auto gesture = std::exchange(gesture_, nullptr))
        grid_.guarded([&] { gesture->cancel(); });
}

void View::startDataDrag()
{
    // Needs a held button, and a drag already under way is not replaced. If dragData gives
    // nothing, the current gesture goes on.
    if (!heldButtons_ || (gesture_ && gesture_->isDrag()))
        return;
    if (auto drag = dragData(*this)) {
        gesture_ = std::move(drag);
        clickPending_ = false;
    }
}

void View::wheelEvent(QWheelEvent* event)
{
    // Qt counts turns away from the user as positive, while line numbers grow downwards, hence the
    // subtraction. What is short of a line is kept: a delta of -50 moves one line and leaves 10,
    // and a further -30 makes 40, one line more.
    wheelRemainder_ -= event->angleDelta();
    const QPoint lines(wheelRemainder_.x() / wheelUnitsPerLine, wheelRemainder_.y() / wheelUnitsPerLine);
    wheelRemainder_ -= lines * wheelUnitsPerLine;
    const Viewport view = grid_.viewport();
    // A grid with nothing to scroll leaves the wheel to the page around it.
    event->setAccepted(view.verticalBar || view.horizontalBar);
    grid_.guarded([&] {
        grid_.scrollTo({grid_.rowAxis().stepped(grid_.TopRow(), view.verticalBar ? lines.y() : 0),
                        grid_.colAxis().stepped(grid_.LeftCol(), view.horizontalBar ? lines.x() : 0)});
    });
}

void View::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && gesture_) {
        cancelGesture();
        showPointer();
    } else if (const auto step = stepFor(*event, grid_.style().RightToLeft); step && hasScrollingCells(grid_)) {
        grid_.guarded([&] { takeStep(*step, event->modifiers().testFlag(Qt::ShiftModifier)); });
    } else {
        event->ignore();
    }
}

void View::takeStep(Step step, bool extend)
{
    // Where whole rows are selected there is no column to move from, so those keys scroll; and likewise for columns.
    const Sweep sweep = sweepOf(grid_);
    // Extending moves the far end and keeps the current cell: with rows 2 to 4 selected from row
    // 2, Shift+Down goes from 4 to 5 and selects 2 to 5.
    Cell from = extend ? grid_.selectionEnd() : grid_.currentCell();
    from = {sweep.wholeCols ? grid_.TopRow() : from.row, sweep.wholeRows ? grid_.LeftCol() : from.col};
    const Cell to = cellAfter(grid_, from, step);

    select(widened(grid_, {extend ? grid_.currentCell() : to, to}, sweep));
    const forms::Size room = grid_.viewport().size;
    // With whole columns selected the target row itself becomes the top row; otherwise the axis
    // works out the start that brings the row into view. Columns work likewise.
    grid_.scrollTo({sweep.wholeCols ? to.row : grid_.rowAxis().startToReveal(to.row, room.height),
                    sweep.wholeRows ? to.col : grid_.colAxis().startToReveal(to.col, room.width)});
}

void View::offerDrop(QDropEvent& event, DragState state)
{
    answer(event, carryDataOver(*this, incoming_, allowedBy(event), mouseOf(event, *this), state));
}

void View::dragEnterEvent(QDragEnterEvent* event)
{
    // incoming_ stays empty here, so the later move, leave and drop events do nothing.
    if (grid_.style().OLEDropMode != DropMode::Manual)
        return;
    incoming_ = toDataObject(*event->mimeData());
    offerDrop(*event, DragState::Enter);
    // Refusing one place must not cost the events for the rest of the grid.
    event->accept();
}

void View::dragMoveEvent(QDragMoveEvent* event)
{
    if (incoming_)
        offerDrop(*event, DragState::Over);
}

void View::dragLeaveEvent(QDragLeaveEvent*)
{
    // A leave event carries no position, so the cursor's is used. The data is let go before
    // handlers run.
    if (incoming_)
        carryDataOver(*this, std::exchange(incoming_, nullptr), effect::none, {QCursor::pos()}, DragState::Leave);
}

void View::dropEvent(QDropEvent* event)
{
    if (incoming_)
        answer(*event, dropData(*this, std::exchange(incoming_, nullptr), allowedBy(*event), mouseOf(*event, *this)));
}

} // namespace qpx::grid
