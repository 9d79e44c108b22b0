/*
 * Starts a page run per component and judges by its exit status and output whether repeated
 * creation and release lets the heap grow. The component's name goes from the test parameter
 * through churn into the query of the page's URL, and Finished carries the status and output back.
 * A separate case expects a run to fail, which shows that the check can notice growth at all.
 */
#include "platform/automation/text.h"
#include "platform/system/files.h"
#include "tests/support/page.h"
#include "tests/support/paths.h"
#include "tests/support/profile.h"
#include "tests/support/stand_in_server.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace qpx::test {
namespace {

/// Runs one of the lives that tests/pages/lifetime/components.js knows, over and over.
Finished churn(const std::string& name)
{
    makeDemoProfile();
    const std::string libraries = "\"libraries\": [";
    const std::string probe = '"' + buildPath("tests/test-probe.so").string() + "\", ";
    // The probe goes in directly behind the opening bracket and brings its own comma, so the list
    // must already hold another entry for the JSON to stay valid.
    writeProfileFile("settings.json",
                     text::replaceAll(system::readFile(profilePath("settings.json")), libraries, libraries + probe));
    // Freed blocks that wait in the allocator's per-thread cache would count as being in use.
    ::setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
    // glibc reads its tunables when a program starts, so the variable has to be set before this
    // call.
    return runPage("lifetime/churn.js", {"--url", "http://clinic.test/?" + name});
}

using Component = testing::TestWithParam<std::string>;

TEST_P(Component, ComesAndGoesAThousandTimesWithoutGrowingMemory)
{
    const Finished run = churn(GetParam());
    EXPECT_EQ(run.status, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Each, Component,
                         testing::Values("xmlclient", "reportdesigner", "reportpane", "searchui", "usersearchui",
                                         "flexgrid", "labelmaker", "imaging", "fingerprint", "cardiolink"));

TEST(HeapCheck, NoticesASmallBlockThatIsKeptNowAndThen)
{
    const Finished run = churn("leaking");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, testing::HasSubstr("Expected the heap not to grow"));
}

} // namespace
} // namespace qpx::test
