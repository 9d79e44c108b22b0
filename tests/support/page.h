#pragma once

#include "tests/support/process.h"

#include <gtest/gtest.h>

namespace qpx::test {

/// Runs a script of tests/pages/ in the built host, headless and in the test's profile. `options` go to the host. A
/// `launcher`, if given, is a command that starts the host, whose own command follows it.
Finished runPage(const std::string& page, const std::vector<std::string>& options = {},
                 const std::vector<std::string>& launcher = {});

/// As runPage, for EXPECT_TRUE: succeeds when the page ends without an error, and otherwise shows its output.
::testing::AssertionResult pagePasses(const std::string& page, const std::vector<std::string>& options = {});

} // namespace qpx::test
