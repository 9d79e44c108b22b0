#pragma once

#include "platform/automation/error.h"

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

/// Writes the file so that a reader, or a crash, finds either the old content or all of the new. A link is written
/// through, and an existing file keeps its permissions unless the access says otherwise.
void replaceFile(const std::filesystem::path& file, std::string_view content, FileAccess access = FileAccess::Ordinary);

/// What the system calls the error number that a call left in errno, such as "No space left on device". It is in
/// English, whatever the machine's language.
std::string systemReason(int errorNumber);

/// The file-access error of a call on the file that failed with the error number, which it names in the system's words.
Error fileAccessError(const std::filesystem::path& file, int errorNumber);

} // namespace qpx::system
