/*
 * Starts a script in three ways and checks that only the process launched from the drive folder is
 * listed and can be ended by its identifier.
 */
#include "platform/system/processes.h"

#include "tests/support/automation.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"

#include <csignal>

namespace qpx::system {
namespace {

/// A script that says its process identifier and then stays, without a child process that could be left behind.
std::filesystem::path script(const std::filesystem::path& relative)
{
    // The shell stops itself, as sleep would be a child process; it prints first, because a
    // stopped shell prints nothing.
    test::writeProfileFile(relative, "#!/bin/sh\necho $$\nkill -STOP $$\n");
    permissions(test::profilePath(relative), std::filesystem::perms::owner_all);
    return test::profilePath(relative);
}

TEST(Processes, OnlyProgramsThatRunFromTheDriveAreListedOrEnded)
{
    const std::string program = script("drive_c/tools/A long program name.exe");
    test::ChildProcess onTheDrive({program});
    // This folder's name begins with drive_c too, so comparing the bare start of the path would
    // wrongly match.
    test::ChildProcess elsewhere({script("drive_c_2/A long program name.exe")});
    test::ChildProcess merelyReadingIt({"sh", program});
    const std::int32_t id = std::stoi(onTheDrive.readLine());

    for (test::ChildProcess* other : {&elsewhere, &merelyReadingIt}) {
        const std::int32_t otherId = std::stoi(other->readLine());
        EXPECT_FALSE(terminateProcess(otherId));
        EXPECT_THAT(runningProcesses(), testing::ElementsAre(testing::FieldsAre(id, "A long program name.exe")));
        EXPECT_EQ(kill(otherId, SIGKILL), 0);
    }
    // To kill, 0 means the caller's whole process group, so it must not be passed on.
    EXPECT_FALSE(terminateProcess(0));

    ASSERT_TRUE(terminateProcess(id));
    EXPECT_EQ(onTheDrive.finish().status, 128 + SIGKILL);
    EXPECT_THAT(runningProcesses(), testing::IsEmpty());
}

} // namespace
} // namespace qpx::system
