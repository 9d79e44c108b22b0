/*
 * Turns a press, its moves and the release into one edit of the report or the selection, and does
 * the same for the arrow keys. The press fixes what was hit; each move works out the proposal anew
 * from the whole distance to the start, without touching the report. The release then either
 * treats the gesture as a click or carries out the last proposal through the editor. Since the
 * release brings no point of its own, the last move decides where things end up.
 */
#include "platform/reportkit/designer/gesture.h"

namespace qpx::reportkit::designer {
namespace {

/// A hand that wavers less than this is clicking.
constexpr Twips dragThreshold = 3 * forms::twipsPerPixel;
constexpr Twips narrowestReport = 720;

// A line may be flattened to no width or height; other controls keep one grid step.
Twips smallestSideOf(const Control& control)
{
    return control.as<Line>() ? 0 : Grid::step;
}

Elements asElements(const std::vector<ControlPtr>& controls)
{
    return {controls.begin(), controls.end()};
}

} // namespace

Gesture::Gesture(LayoutEditor& editor, Point start, Selecting selecting)
    : editor_(editor),
      start_(start),
      selecting_(selecting),
      hit_(SurfaceMap(*editor.report()).hitAt(start, editor.selectedControls()))
{
    // A press on an unselected control selects it at once, so that the drag has something to move.
    // One that is already selected leaves the selection alone, so that the whole group can be
    // dragged. The listeners hear of it in finish().
    const bool grabs = hit_.part == Hit::Part::Control && selecting == Selecting::Afresh;
    if (grabs && std::ranges::count(editor.selectedControls(), hit_.control) == 0)
        editor.mark({hit_.control});
}

// With Selecting::Further, even a press on a control, a handle or an edge starts a lasso.
bool Gesture::isLasso() const
{
    return selecting_ == Selecting::Further || hit_.part == Hit::Part::Nothing || hit_.part == Hit::Part::Section;
}

// Timers run while the button is down, and may change the report.
bool Gesture::hitIsGone() const
{
    return (hit_.section && !editor_.holds(*hit_.section)) || (hit_.control && !editor_.holds(*hit_.control));
}

Twips Gesture::pulledHeight() const
{
    return editor_.grid.pulled(hit_.section->Height, pull_.y);
}

Twips Gesture::pulledWidth() const
{
    return std::max(editor_.grid.pulled(editor_.report()->PrintWidth, pull_.x), narrowestReport);
}

void Gesture::moveTo(Point point)
{
    pull_ = {point.x - start_.x, point.y - start_.y};
    // Once a drag, it stays one, even if the pointer comes back to the start. The longer of the
    // two axes counts, not the distance across.
    dragged_ = dragged_ || std::max(std::abs(pull_.x), std::abs(pull_.y)) >= dragThreshold;
    proposal_ = dragged_ && !hitIsGone() ? propose() : Proposal();
}

Proposal Gesture::propose() const
{
    // This has to come first: a lasso may start where no control or section was hit, and the cases
    // below dereference them.
    if (isLasso())
        return {.lasso = spanning(start_, {start_.x + pull_.x, start_.y + pull_.y})};

    const SurfaceMap map(*editor_.report());
    if (hit_.part == Hit::Part::BottomEdge)
        return {.edge = map.bandOf(*hit_.section)->bottomEdge().movedBy(0, pulledHeight() - hit_.section->Height)};
    if (hit_.part == Hit::Part::RightEdge)
        return {.edge = map.rightEdge().movedBy(pulledWidth() - map.size().width, 0)};

    const Control& control = *hit_.control;
    if (hit_.part == Hit::Part::Handle) {
        const Rect bounds = stretched(control.bounds(), hit_.handle, pull_, editor_.grid, smallestSideOf(control));
        return {.placements = {{hit_.control, hit_.section, bounds}}};
    }
    return {.placements = map.moved(editor_.selectedControls(), control, pull_, editor_.grid)};
}

void Gesture::finish()
{
    if (!hitIsGone())
        dragged_ ? finishDrag() : finishClick();
    // Needed even if the hit element is gone, because the constructor may have marked a control
    // without announcing it.
    editor_.announceSelection();
}

void Gesture::finishClick()
{
    if (hit_.control && selecting_ == Selecting::Further) {
        auto controls = editor_.selectedControls();
        // Erasing nothing means that the control was not selected, so the click adds it; otherwise
        // the click has just taken it out.
        if (std::erase(controls, hit_.control) == 0)
            controls.push_back(hit_.control);
        editor_.mark(asElements(controls));
    } else if (hit_.control) {
        editor_.mark({hit_.control});
    } else if (selecting_ == Selecting::Afresh) {
        // A plain click on empty space clears the selection, while one with Selecting::Further
        // that hits no control leaves it as it is.
        editor_.mark(hit_.section ? Elements{hit_.section} : Elements{});
    }
}

void Gesture::finishDrag()
{
    Report& report = *editor_.report();
    if (proposal_.lasso) {
        auto controls = selecting_ == Selecting::Further ? editor_.selectedControls() : std::vector<ControlPtr>();
        for (const auto& caught : SurfaceMap(report).controlsIn(*proposal_.lasso)) {
            if (std::ranges::count(controls, caught) == 0)
                controls.push_back(caught);
        }
        editor_.mark(asElements(controls));
    } else if (hit_.part == Hit::Part::BottomEdge && pulledHeight() != hit_.section->Height) {
        editor_.modify(hit_.section, [&] { hit_.section->Height = pulledHeight(); });
    } else if (hit_.part == Hit::Part::RightEdge && pulledWidth() != report.PrintWidth) {
        editor_.modify(editor_.report(), [&] { report.PrintWidth = pulledWidth(); });
    } else {
        // An edge that is back where it was also ends up here, but its proposal has no placements,
        // so nothing is edited.
        editor_.place(proposal_.placements);
    }
}

void nudgeSelection(LayoutEditor& editor, Nudge nudge, Point step)
{
    // Without snapping, the arrow keys move by exactly the step they are given.
    constexpr Grid freely{.snaps = false};
    constexpr Handle corner{.across = Anchor::End, .down = Anchor::End};

    auto controls = editor.selectedControls();
    std::erase_if(controls, [](const auto& control) { return handlesOf(*control).empty(); });
    if (nudge == Nudge::Move) {
        // Cuts the step down until no control crosses the left or top end of its section, so that
        // the group keeps its shape. With controls at 30 and 200 and a step of -90, both move by
        // -30, to 0 and 170. A control that already lies at a negative place stops the step at 0
        // but is not pulled back.
        for (const auto& control : controls)
            step = {std::max(step.x, std::min(-control->Left, 0)), std::max(step.y, std::min(-control->Top, 0))};
    }

    std::vector<Placement> placements;
    for (const auto& control : controls) {
        const Rect bounds = nudge == Nudge::Move
                                ? control->bounds().movedBy(step.x, step.y)
                                : stretched(control->bounds(), corner, step, freely, smallestSideOf(*control));
        placements.push_back({control, sectionOf(*editor.report(), *control), bounds});
    }
    editor.place(placements);
}

} // namespace qpx::reportkit::designer
