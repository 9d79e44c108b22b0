#pragma once

#include <filesystem>
#include <string_view>

// Every test runs in a fresh temporary profile, which is removed when the test ends.

namespace qpx::test {

/// A path inside the running test's profile. It also serves for scratch files.
std::filesystem::path profilePath(const std::filesystem::path& relative);

/// Writes a file of the profile, such as "settings.json" or "drive_c/temp/page.txt", and makes its folders.
void writeProfileFile(const std::filesystem::path& relative, std::string_view content);

} // namespace qpx::test
