#pragma once

#include <string>

namespace qpx::test {

/// Gives this process, and the programs that it starts, SANE's `test` backend and no other: two scanners whose feeders
/// hold ten sheets. `settings` are further lines of the backend's test.conf, such as "mode Color".
void installTestScanners(const std::string& settings = {});

void removeAllScanners();

} // namespace qpx::test
