#pragma once

#include "platform/reportkit/designer/layout_editor.h"

namespace qpx::reportkit::designer {

/// What would happen if the user let go now. The report stays as it is until they do.
struct Proposal {
    std::vector<Placement> placements;
    /// Where a section's edge would lie.
    std::optional<Rect> edge;
    std::optional<Rect> lasso;
};

/// With Shift or Ctrl held, a click adds a control to the selection or takes it out, and any drag is a lasso.
enum class Selecting { Afresh, Further };

/// One use of the mouse on the surface, from the press to the release. Dropping it unfinished edits nothing.
class Gesture {
public:
    Gesture(LayoutEditor& editor, Point start, Selecting selecting);

    void moveTo(Point point);
    const Proposal& proposal() const { return proposal_; }
    /// Whether the pointer has gone too far for a click.
    bool isDrag() const { return dragged_; }

    /// Makes the edit. Its listeners may run an event loop, so take the gesture out of that loop's reach first.
    void finish();

private:
    bool isLasso() const;
    bool hitIsGone() const;
    Twips pulledHeight() const;
    Twips pulledWidth() const;
    Proposal propose() const;
    void finishClick();
    void finishDrag();

    LayoutEditor& editor_;
    Point start_;
    Selecting selecting_;
    Hit hit_;
    Point pull_;
    bool dragged_ = false;
    Proposal proposal_;
};

enum class Nudge { Move, Resize };

/// The arrow keys' edit: moves or resizes the selected controls within their sections.
void nudgeSelection(LayoutEditor& editor, Nudge nudge, Point step);

} // namespace qpx::reportkit::designer
