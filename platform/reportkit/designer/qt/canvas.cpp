/*
 * Shows the report's sections in a scrolling viewport and turns mouse and keys into edits. A left
 * press starts a gesture, moves feed it points of the surface, and the release finishes it; Escape
 * or a loss of focus throws it away instead. Points travel from viewport pixels through origin()
 * to twips, and a SurfaceMap is built afresh from the report whenever one is needed. A change of
 * the report or selection calls for follow(), which sets the scroll ranges and then arranges
 * rulers and text editor, while scrolling needs only arrange().
 */
#include "platform/reportkit/designer/qt/canvas.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/qt/look.h"
#include "platform/reportkit/designer/qt/picture_choice.h"
#include "platform/reportkit/designer/qt/ruler.h"
#include "platform/reportkit/designer/qt/surface_painter.h"
#include "platform/reportkit/designer/qt/text_editor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace qpx::reportkit::designer {
namespace {

using forms::toPixels;

// In pixels. The padding leaves room for the handles of a control in the corner.
constexpr int padding = 6;
constexpr int roomBeyondEdges = 9;
constexpr int scrollStep = 24;

// A drag that only strays over the border does not scroll.
constexpr system::Milliseconds scrollDelay{400};
constexpr system::Milliseconds scrollInterval{40};

Qt::CursorShape cursorOver(const Hit& hit)
{
    switch (hit.part) {
    case Hit::Part::BottomEdge: return Qt::SplitVCursor;
    case Hit::Part::RightEdge: return Qt::SplitHCursor;
    case Hit::Part::Control: return handlesOf(*hit.control).empty() ? Qt::ArrowCursor : Qt::SizeAllCursor;
    case Hit::Part::Handle: break;
    default: return Qt::ArrowCursor;
    }
    // Only a handle gets this far. One that is in the middle across lies on the top or bottom
    // side, so it sizes vertically.
    if (hit.handle.across == Anchor::Middle)
        return Qt::SizeVerCursor;
    if (hit.handle.down == Anchor::Middle)
        return Qt::SizeHorCursor;
    // Two equal anchors mean the top left or bottom right corner, which lie on the falling
    // diagonal; the other corners have unequal ones.
    return hit.handle.across == hit.handle.down ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

void setRange(QScrollBar& bar, int content, int view)
{
    // A content of 500 pixels in a view of 300 gives 500 + 6 + 9 - 300 = 215 to scroll. A view
    // larger than the content would give a negative range, hence the 0.
    bar.setRange(0, std::max(content + padding + roomBeyondEdges - view, 0));
    bar.setPageStep(view);
    bar.setSingleStep(scrollStep);
}

/// How far the place lies outside the view, once that has lost a margin at each end.
int overshoot(int place, int view, int margin)
{
    // Without this limit a small view would give std::clamp a lower bound above its upper one,
    // which is undefined. With a view of 300 and a margin of 24, place 310 is clamped to 276 and
    // overshoots by 34.
    margin = std::min(margin, view / 2);
    return place - std::clamp(place, margin, view - margin);
}

bool confirmDeletion(const std::vector<SectionPtr>& sections)
{
    const std::string names = sections.front()->Name + (sections.size() > 1 ? " and " + sections.back()->Name : "");
    return forms::askYesNo("Delete " + names + ", controls and all?", "Delete Sections");
}

} // namespace

Canvas::Canvas(LayoutEditor& editor)
    : editor_(editor),
      topRuler_(new Ruler(Qt::Horizontal, this)),
      sideRuler_(new Ruler(Qt::Vertical, this)),
      textEditor_(new TextEditor(editor, viewport()))
{
    setObjectName("Surface");
    setViewportMargins(Ruler::thickness, Ruler::thickness, 0, 0);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over edges and handles.
    viewport()->setMouseTracking(true);
    textEditor_->cursorChanged.connect([this] {
        if (textEditor_->isVisible())
            scrollTo(textEditor_->pos() + textEditor_->cursorRect().center(), scrollStep);
    });
}

void Canvas::follow()
{
    textEditor_->follow();

    // The handles of a control that overhangs the report can be scrolled to.
    const SurfaceMap map(*editor_.report());
    Size reach = map.size();
    for (const auto& control : editor_.selectedControls()) {
        const Rect place = map.bandOf(*control)->placeOf(*control);
        reach = {std::max(reach.width, place.right()), std::max(reach.height, place.bottom())};
    }
    // A new range moves the bar only if its value no longer fits, so arrange() is called below in
    // any case.
    setRange(*horizontalScrollBar(), toPixels(reach.width), viewport()->width());
    setRange(*verticalScrollBar(), toPixels(reach.height), viewport()->height());
    arrange();
}

void Canvas::arrange()
{
    const SurfaceMap map(*editor_.report());
    const auto inView = [&](const Rect& rect) { return toPixels(rect).translated(origin()); };

    std::vector<Ruler::Stretch> bodies, across, down;
    for (const Band& band : map.bands())
        bodies.push_back({inView(band.body).top(), inView(band.body).height()});
    for (const auto& control : editor_.selectedControls()) {
        const QRect place = inView(map.bandOf(*control)->placeOf(*control));
        across.push_back({place.left(), place.width()});
        down.push_back({place.top(), place.height()});
        if (control == textEditor_->control())
            textEditor_->setGeometry(place.adjusted(1, 1, 0, 0));
    }

    const QRect view = viewport()->geometry();
    topRuler_->setGeometry(view.left(), view.top() - Ruler::thickness, view.width(), Ruler::thickness);
    topRuler_->setScales({{origin().x(), toPixels(map.size().width)}}, across);
    sideRuler_->setGeometry(view.left() - Ruler::thickness, view.top(), Ruler::thickness, view.height());
    sideRuler_->setScales(bodies, down);
    viewport()->update();
}

QPoint Canvas::origin() const
{
    return {padding - horizontalScrollBar()->value(), padding - verticalScrollBar()->value()};
}

Point Canvas::toSurface(QPoint viewportPoint) const
{
    return forms::toTwips(viewportPoint - origin());
}

Hit Canvas::hitAt(QPoint viewportPoint) const
{
    return SurfaceMap(*editor_.report()).hitAt(toSurface(viewportPoint), editor_.selectedControls());
}

void Canvas::scrollTo(QPoint viewportPoint, int margin)
{
    const auto scroll = [&](QScrollBar& bar, int place, int view) {
        // The bar keeps the value within its range, so this stops at the report's end. A place
        // inside the margins overshoots by 0 and moves nothing.
        bar.setValue(bar.value() + overshoot(place, view, margin));
    };
    scroll(*horizontalScrollBar(), viewportPoint.x(), viewport()->width());
    scroll(*verticalScrollBar(), viewportPoint.y(), viewport()->height());
}

QPoint Canvas::reveal(Point point)
{
    scrollTo(toPixels(point) + origin(), scrollStep);
    // The origin is read again here because scrollTo() may have moved it.
    return viewport()->mapToGlobal(toPixels(point) + origin());
}

const Proposal& Canvas::proposal() const
{
    return gesture_ ? gesture_->proposal() : carried_;
}

void Canvas::showProposal()
{
    viewport()->update();
    proposalChanged();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.fillRect(event->rect(), colors::workspace);
    painter.translate(origin());
    paintSurface(painter, editor_, proposal());
}

std::optional<Placement> Canvas::landingOf(const ControlPtr& sample, QPoint globalPoint) const
{
    const QPoint point = viewport()->mapFromGlobal(globalPoint);
    if (!viewport()->rect().contains(point))
        return std::nullopt;
    return SurfaceMap(*editor_.report()).dropped(sample, toSurface(point), editor_.grid);
}

bool Canvas::hover(const ControlPtr& sample, QPoint globalPoint)
{
    // Cleared first, so that a control carried out of the viewport leaves no placement behind.
    carried_ = {};
    if (const auto landing = landingOf(sample, globalPoint))
        carried_.placements = {*landing};
    showProposal();
    return !carried_.placements.empty();
}

void Canvas::endHover()
{
    carried_ = {};
    showProposal();
}

void Canvas::drop(const ControlPtr& sample, QPoint globalPoint)
{
    endHover();
    if (const auto landing = landingOf(sample, globalPoint)) {
        setFocus();
        editor_.add(*landing);
    }
}

void Canvas::deleteSelection()
{
    editor_.deleteSelection(confirmDeletion);
}

std::optional<Gesture> Canvas::takeGesture()
{
    std::optional<Gesture> taken = std::move(gesture_);
    // An optional that was moved from still holds a value, so it is emptied by hand. The alarm
    // goes too, because scrollOnward() uses the gesture unchecked.
    gesture_.reset();
    scrolling_.reset();
    showProposal();
    return taken;
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    opensOnRelease_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    textEditor_->end();
    const bool further = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    gesture_.emplace(Gesture(editor_, toSurface(event->pos()), further ? Selecting::Further : Selecting::Afresh));
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press is made up for here. Opening
    // waits for the release, since the user may still turn the double click into a drag.
    mousePressEvent(event);
    opensOnRelease_ = gesture_ && event->modifiers() == Qt::NoModifier;
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    // Kept for scrollOnward(), which has to go on while the mouse rests outside and sends no
    // moves.
    pointer_ = event->pos();
    if (!gesture_) {
        viewport()->setCursor(cursorOver(hitAt(pointer_)));
        return;
    }
    gesture_->moveTo(toSurface(pointer_));
    showProposal();
    if (viewport()->rect().contains(pointer_))
        scrolling_.reset();
    else if (!scrolling_)
        scrolling_ = system::clock().setAlarm(scrollDelay, [this] { scrollOnward(); });
}

void Canvas::scrollOnward()
{
    // With no margin the overshoot is the distance from the view, so a pointer 30 pixels below it
    // scrolls by 30 each time and a farther one scrolls faster.
    scrollTo(pointer_, 0);
    // The pointer rests, but another point of the surface now lies beneath it.
    gesture_->moveTo(toSurface(pointer_));
    showProposal();
    scrolling_ = system::clock().setAlarm(scrollInterval, [this] { scrollOnward(); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken out before it finishes, so that nothing that finish() sets off finds a gesture still
    // under way.
    auto gesture = event->button() == Qt::LeftButton ? takeGesture() : std::nullopt;
    if (!gesture)
        return;
    gesture->moveTo(toSurface(event->pos()));
    const bool opens = std::exchange(opensOnRelease_, false) && !gesture->isDrag();
    gesture->finish();
    if (opens)
        openSelection();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // During a gesture every key but Escape is swallowed, so Delete cannot remove controls in the
    // middle of a drag.
    if (gesture_) {
        if (key == Qt::Key_Escape) {
            takeGesture();
            editor_.announceSelection();
        }
    } else if (key == Qt::Key_Escape) {
        editor_.select({});
    } else if (key == Qt::Key_Delete) {
        deleteSelection();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
        openSelection();
    } else if (!nudge(*event)) {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

bool Canvas::nudge(const QKeyEvent& event)
{
    const auto pressed = [&](Qt::Key key) { return event.key() == key ? 1 : 0; };
    const Point way{pressed(Qt::Key_Right) - pressed(Qt::Key_Left), pressed(Qt::Key_Down) - pressed(Qt::Key_Up)};
    // Any other key, or an arrow with no control selected, goes on to the base class, which can
    // scroll with it.
    if (way == Point() || editor_.selectedControls().empty())
        return false;

    const bool fine = !editor_.grid.snaps || (event.modifiers() & Qt::ControlModifier);
    const Twips step = fine ? forms::twipsPerPixel : Grid::step;
    nudgeSelection(editor_, event.modifiers() & Qt::ShiftModifier ? Nudge::Resize : Nudge::Move,
                   {way.x * step, way.y * step});
    return true;
}

void Canvas::openSelection()
{
    const auto selected = editor_.selectedControls();
    if (selected.size() != 1)
        return;
    if (TextEditor::canEdit(*selected.front())) {
        textEditor_->begin(selected.front());
        editor_.stale();
    } else if (selected.front()->as<Image>()) {
        choosePicture(editor_, "Picture");
    }
}

} // namespace qpx::reportkit::designer
