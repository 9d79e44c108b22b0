#pragma once

#include "platform/reportkit/designer/elements.h"
#include "platform/reportkit/designer/geometry.h"

namespace qpx::reportkit::designer {

constexpr Twips titleHeight = 300;
/// The strips below each section and to the right of them all, by which they are resized.
constexpr Twips edgeThickness = 75;

/// A section on the surface: its title bar, its body and its bottom edge, one below the other.
struct Band {
    SectionPtr section;
    Rect body;

    Rect title() const { return {0, body.top - titleHeight, body.width, titleHeight}; }
    Rect bottomEdge() const { return {0, body.bottom(), body.width, edgeThickness}; }
    /// A data control prints nothing, so it sits in the title bar, where it covers nothing.
    Rect placeOf(const Control& control) const;
};

/// Where a control is, or is to be.
struct Placement {
    ControlPtr control;
    SectionPtr section;
    /// Within the section.
    Rect bounds;
};

/// What lies under the pointer.
struct Hit {
    enum class Part { Nothing, Section, Control, Handle, BottomEdge, RightEdge };

    Part part = Part::Nothing;
    SectionPtr section;
    ControlPtr control;
    Handle handle;
};

std::span<const Handle> handlesOf(const Control& control);

/// Where a report's parts lie on the surface at one moment. Points are twips from the top left corner of the first
/// section's title bar.
class SurfaceMap {
public:
    explicit SurfaceMap(const Report& report);

    const std::vector<Band>& bands() const { return bands_; }
    Size size() const { return size_; }
    Rect rightEdge() const { return {size_.width, 0, edgeThickness, size_.height}; }

    /// The band that is this section or holds this control, or a null pointer.
    const Band* bandOf(const Element& element) const;
    /// The band at this height, or the nearest one. There must be one.
    const Band& bandAt(Twips y) const;

    Hit hitAt(Point point, const std::vector<ControlPtr>& selected) const;
    /// A point at which a click finds this section or control. One that is wholly covered has none.
    std::optional<Point> gripOf(const Element& element, const std::vector<ControlPtr>& selected) const;
    /// The controls that a lasso touches, less any that it lies wholly on, such as a background picture.
    std::vector<ControlPtr> controlsIn(const Rect& lasso) const;

    /// Where the controls come to lie when the user drags `grabbed`, which is one of them. They keep their distances,
    /// and each goes to the section in which its top edge arrives.
    std::vector<Placement> moved(const std::vector<ControlPtr>& controls, const Control& grabbed, Point pull,
                                 const Grid& grid) const;
    /// Where a new control comes to lie when it is dropped at this point, or nowhere if that is off the sections.
    std::optional<Placement> dropped(const ControlPtr& control, Point point, const Grid& grid) const;

private:
    const Report& report_;
    std::vector<Band> bands_;
    Size size_;
};

} // namespace qpx::reportkit::designer
