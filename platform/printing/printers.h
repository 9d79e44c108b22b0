#pragma once

#include <optional>
#include <string>
#include <vector>

// The installed printers: the profile's file printers in their order, and then CUPS's.

namespace qpx::printing {

std::vector<std::string> printerNames();

/// The one that the settings name, else CUPS's default, else the first. There is none only if there are no printers.
std::optional<std::string> defaultPrinterName();

} // namespace qpx::printing
