#pragma once

#include "platform/automation/object.h"

namespace qpx::test {

/// A page's document for unit tests. It is also its own window, top window and location.
class FakeDocument : public Object {
public:
    const TypeInfo& type() const override;

    std::string HostName = "clinic.test";
    std::string protocol = "http:";
    std::string cookie;
    std::string navigatedTo;
};

} // namespace qpx::test
