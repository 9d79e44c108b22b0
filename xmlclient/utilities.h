#pragma once

#include "platform/system/registry.h"

// The small services on the user's own machine that pages reach through the call object.

namespace qpx::xmlclient {

inline namespace Registy {

/// A string value of the registry; "" on any failure.
std::string GetRegString(system::Hive hive, std::string_view key, std::string_view name);
/// Tells whether the value was stored.
bool SetRegString(system::Hive hive, std::string_view key, std::string_view name, const std::string& text);

} // namespace Registy

/// The browser's print page setup. A failure to write is not reported.
std::string readPageSetup(std::string_view name);
void writePageSetup(std::string_view name, const std::string& text);

inline namespace IsTabletInstalled {

/// The tablet value as decimal text; "" when it is missing or not a number.
std::string ReadTabletInstalled();
bool IsTabletPC();

} // namespace IsTabletInstalled

/// Removes the browser's temporary-files folder.
void DeleteTempFiles();
[[noreturn]] void KillBrowser();
/// Starts the companion program and ends this process. If the program does not start, that is an error and we go on.
[[noreturn]] void StartDOVAR(const std::string& serverName);

} // namespace qpx::xmlclient
