#pragma once

#include "platform/automation/error.h"

#include <filesystem>
#include <functional>

namespace qpx::test {

/// The Error that `action` raises while nothing may be added to `folder` or removed from it, also for a process that
/// runs as root. If it raises none, the result has the number 0.
Error errorInAReadOnlyFolder(const std::filesystem::path& folder, const std::function<void()>& action);

} // namespace qpx::test
