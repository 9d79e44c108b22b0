#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The library's process and registry procedures, QPXWACtlMod.

namespace qpx::cardiolink {

/// The registry hive's handle, as the settings file writes it.
constexpr std::int32_t localMachineHive = -2147483646;

/// Ends a process without waiting for it. False if there is no such process, or it is not ours to end.
bool KillProcess(std::int32_t processId);

/// The first running process whose executable's name ends like this, in any letter case; otherwise 0.
std::int32_t GetProcessIDByName(std::string_view name);

void KillProcessByName(std::string_view name);

/// The value, or "" on any failure. A value of more than 2047 characters is a failure.
std::string GetRegString(std::int32_t hive, std::string_view keyPath, std::string_view valueName);

} // namespace qpx::cardiolink
