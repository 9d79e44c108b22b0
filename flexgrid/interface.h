#pragma once

#include "platform/automation/type_info.h"

namespace qpx::flexgrid {

/// What the grid control publishes, built from tables.
class Interface : public TypeInfo {
public:
    using TypeInfo::TypeInfo;

    void forwardProperties();
    void forwardMethods();
    void relayEvents();
};

} // namespace qpx::flexgrid
