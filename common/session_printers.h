#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// On a terminal server every session sees the printers that all the other sessions' clients brought along. Labels and
// patient documents must not be offered to a printer in someone else's room.

namespace qpx::common {

/// The number of this process's terminal session, or -1 if it cannot be read.
std::int32_t terminalSession();

struct SessionPrinters {
    /// The default printer, unless it belongs to another session.
    std::optional<std::string> defaultPrinter;
    /// In the system's order.
    std::vector<std::string> others;
    /// How many printers the system lists, those of other sessions included.
    std::size_t installed = 0;
};

SessionPrinters sessionPrinters();

/// "There are no printers installed. …", for a user who wants to print "Labels", say.
std::string noPrintersMessage(const std::string& documents);

} // namespace qpx::common
