#pragma once

#include "platform/forms/container.h"

namespace qpx::forms {

/// A window onto controls that may need more room than it has. Scroll bars show while they do.
class ScrollBox : public Container {
public:
    ScrollBox();

protected:
    /// How far the controls reach.
    void setExtent(Size extent);
    /// What the scroll bars that this extent calls for would leave of the box.
    Size roomFor(Size extent) const;
};

} // namespace qpx::forms
