#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Only programs that run from drive c: can be seen or ended here, so that no name can hit anything else on the machine.

namespace qpx::system {

struct Process {
    std::int32_t id;
    /// The program's file name, without its folder.
    std::string executable;
};

/// In the order of their identifiers, and without this process itself.
std::vector<Process> runningProcesses();

/// Ends one of those processes without asking it and without waiting. False if there is none with this identifier.
bool terminateProcess(std::int32_t id);

} // namespace qpx::system
