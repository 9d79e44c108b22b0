#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qpx::system {

/// The folder that stands for the components' own.
constexpr std::string_view componentFolder = "c:\\qpx";

/// The folder in the profile that is drive c:.
std::filesystem::path driveFolder();

/// Where a path from a component, a page or a dialog lies on this machine. An absolute POSIX path is used as it is.
/// Any other lands on drive c:, where names are found without regard to letter case, and neither ".." nor a link can
/// leave the drive. Another drive, a network path or a link that leads off the drive is the path-not-found error.
std::filesystem::path nativePath(std::string_view path);

/// The whole file, or the file-not-found or file-access error.
std::string readFile(const std::filesystem::path& file);

enum class FileAccess { Ordinary, OwnerOnly };

/// Writes the file so that a reader, or a crash, finds either the old content or all of the new.
void replaceFile(const std::filesystem::path& file, std::string_view content, FileAccess access = FileAccess::Ordinary);

} // namespace qpx::system
