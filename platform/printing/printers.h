#pragma once

#include "platform/automation/object.h"

#include <optional>

// The installed printers: the profile's file printers in their order, and then CUPS's.

namespace qpx::printing {

std::vector<std::string> printerNames();

/// The one that the settings name, else CUPS's default, else the first. There is none only if there are no printers.
std::optional<std::string> defaultPrinterName();

/// The first printer that has this name when letter case and surrounding blanks are ignored.
std::optional<std::string> firstPrinterLike(std::string_view name);

/// The printer of this very name, or else the first that is like it.
std::optional<std::string> findPrinter(std::string_view name);

/// The printers as pages see them: `Count`, and `Item` from 0, each with its `DeviceName`. It is always up to date.
ObjectPtr printerCollection();

} // namespace qpx::printing
