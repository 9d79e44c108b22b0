#include "platform/forms/lifeline.h"

#include "platform/forms/container.h"

namespace qpx::forms {

namespace {

/// A control that is still being constructed, or a form on the stack, has had no counted owner.
bool hasHadOwner(const Control& control)
{
    return std::weak_ptr<const Object>().owner_before(control.weak_from_this());
}

} // namespace

Lifeline::Lifeline(Control& control)
{
    for (Control* link = &control; link; link = link->parent()) {
        if (auto owner = link->keepAlive())
            held_.push_back(std::move(owner));
        else if (hasHadOwner(*link))
            tooLate_ = true;
    }
}

} // namespace qpx::forms
