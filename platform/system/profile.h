#pragma once

#include <filesystem>

// The profile is the one folder in which the platform keeps everything: settings.json, registry.json, drive_c/, keys/
// and spool/.

namespace qpx::system {

/// Makes `folder` the profile of this process.
void useProfile(const std::filesystem::path& folder);

/// The profile's folder, made on first use and private to its user. By default it is $XDG_DATA_HOME/qpx.
std::filesystem::path profileFolder();

} // namespace qpx::system
