#include "fuzz/targets/targets.h"
#include "platform/system/files.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace qpx::fuzz {

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

namespace {

using Replay = testing::TestWithParam<Target>;

// A seed that is refused leads the fuzzer nowhere. The other files once crashed or hung, and may well be refused.
TEST_P(Replay, SeedsAreAcceptedAndFindingsDoNoHarm)
{
    int seeds = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::sourcePath("fuzz/inputs") / GetParam().name)) {
        SCOPED_TRACE(file.path());
        const auto refusal = GetParam().refusalOf(system::readFile(file));
        if (file.path().filename().string().starts_with("seed")) {
            ++seeds;
            EXPECT_FALSE(refusal) << refusal->description();
        }
    }
    EXPECT_GT(seeds, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Replay, testing::ValuesIn(targets));

} // namespace
} // namespace qpx::fuzz
