#pragma once

#include "platform/forms/timer.h"
#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// The control with which a page lets the user lay out a template. It only ties the topics together: it publishes their
/// functions, and hands them the design surface's notifications and the timer's ticks.
class ReportDesigner : public Workspace {
public:
    ReportDesigner();

    const TypeInfo& type() const override;

private:
    forms::Timer tmrWizard;
};

} // namespace qpx::reportdesigner
