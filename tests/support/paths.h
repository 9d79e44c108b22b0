#pragma once

#include <filesystem>

namespace qpx::test {

/// A path inside the project's sources.
std::filesystem::path sourcePath(const std::filesystem::path& relative);

/// A path inside the build tree, such as "bin/qpx-host".
std::filesystem::path buildPath(const std::filesystem::path& relative);

} // namespace qpx::test
