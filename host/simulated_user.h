#pragma once

#include "platform/automation/object.h"

namespace qpx::host {

class Page;

/// forms::user for pages. window.js makes the global `user` of it.
class SimulatedUser : public Object {
public:
    explicit SimulatedUser(Page& page) : page_(page) {}

    const TypeInfo& type() const override;

private:
    ObjectPtr read(const std::string& name);
    /// Anything but an object takes the handler away.
    void answerDialogsWith(const Variant& handler);

    Page& page_;
};

} // namespace qpx::host
