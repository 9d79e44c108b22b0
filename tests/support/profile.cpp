/*
 * Resolves paths against the profile folder that the platform code reports, and creates the
 * missing parent folders before it writes a file there.
 */
#include "tests/support/profile.h"

#include "platform/system/files.h"
#include "platform/system/profile.h"

namespace qpx::test {

std::filesystem::path profilePath(const std::filesystem::path& relative)
{
    return system::profileFolder() / relative;
}

void writeProfileFile(const std::filesystem::path& relative, std::string_view content)
{
    const auto file = profilePath(relative);
    std::filesystem::create_directories(file.parent_path());
    system::replaceFile(file, content);
}

} // namespace qpx::test
