#include "tests/support/page.h"

#include "platform/system/profile.h"
#include "tests/support/paths.h"

namespace qpx::test {

Finished runPage(const std::string& page, const std::vector<std::string>& options,
                 const std::vector<std::string>& launcher)
{
    std::vector<std::string> command = launcher;
    command.insert(command.end(), {buildPath("bin/qpx-host"), "--headless", "--profile", system::profileFolder()});
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(sourcePath("tests/pages") / page);
    return runProgram(command);
}

::testing::AssertionResult pagePasses(const std::string& page, const std::vector<std::string>& options)
{
    const Finished run = runPage(page, options);
    if (run.status == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << page << " ended with status " << run.status << ":\n" << run.output;
}

} // namespace qpx::test
