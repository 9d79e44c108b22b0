#pragma once

#include "platform/automation/variant.h"

#include <filesystem>

// Workbooks as xlrd sees them, and rich text as unrtf does. It is an error if a file is not sound.

namespace qpx::test {

/// Cells are Strings, Doubles, Dates, Booleans or Empty, as is one that a merged cell hides. A row ends with its last
/// cell that is not Empty.
using SheetRow = std::vector<Variant>;
using Worksheet = std::vector<SheetRow>;

std::vector<Worksheet> readWorkbook(const std::filesystem::path& file);

/// The paragraphs and table rows that hold any text. The cells of a row are joined by "|".
std::vector<std::string> readRtf(const std::filesystem::path& file);

} // namespace qpx::test
