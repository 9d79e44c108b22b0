#pragma once

#include "platform/automation/error.h"

#include <cstddef>
#include <functional>

namespace qpx::test {

/// The Error that `action` raises while no file of the process may grow beyond `bytes`, as when the disk fills up.
/// If it raises none, the result has the number 0.
Error errorOnAFullDisk(std::size_t bytes, const std::function<void()>& action);

} // namespace qpx::test
