/*
 * Resolves relative paths against the source and build folders; an absolute argument replaces the
 * folder altogether.
 */
#include "tests/support/paths.h"

namespace qpx::test {

std::filesystem::path sourcePath(const std::filesystem::path& relative)
{
    return SOURCE_FOLDER / relative;
}

std::filesystem::path buildPath(const std::filesystem::path& relative)
{
    return BUILD_FOLDER / relative;
}

} // namespace qpx::test
