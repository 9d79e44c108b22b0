#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qpx::test {

struct SpooledJob {
    std::string printer;
    int copies = 0;
    /// 1 portrait, 2 landscape.
    int orientation = 0;
    std::filesystem::path pdf;
};

/// Gives the test's profile these file printers and no other setting. The first is the default printer.
void installFilePrinters(const std::vector<std::string>& names);

/// What the file printers of the test's profile have printed, oldest first.
std::vector<SpooledJob> spooledJobs();

} // namespace qpx::test
