/*
 * Checks how settings, registry values, drive paths and whole files are read from and written to a
 * profile folder, and how the clock rings alarms. The file tests plant content, call a function
 * and then look at the disk, since a write that fails has to leave the earlier content as it was.
 */
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/registry.h"
#include "platform/system/settings.h"
#include "tests/support/automation.h"
#include "tests/support/full_disk.h"
#include "tests/support/profile.h"

namespace qpx::system {
namespace {

using std::filesystem::perms;
using test::profilePath;
using test::writeProfileFile;
using ::testing::HasSubstr;

TEST(Profile, IsMadePrivateOnFirstUse)
{
    const auto folder = profilePath("deep/new");
    // The path ends in a separator here, and profileFolder gives it back without one.
    useProfile(folder / "");
    EXPECT_EQ(profileFolder(), folder);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
}

TEST(Settings, AreReadAndADamagedFileIsNamed)
{
    EXPECT_FALSE(settings().readerLibrary);
    writeProfileFile("settings.json",
                     R"({"filePrinters": ["A", "B"], "workstationLogin": {"user": "u", "password": "p"}})");
    EXPECT_THAT(settings().filePrinters, ::testing::ElementsAre("A", "B"));
    EXPECT_EQ(settings().workstationLogin.value().password, "p");

    // The first two are not JSON, the third is JSON but no object, and the last two hold a value
    // of a wrong type. Each call of settings has to read the file anew, or the later texts would
    // go unseen.
    for (const char* damaged : {"", "{", "[]", R"({"terminalSession": "3"})", R"({"libraries": [1]})"}) {
        writeProfileFile("settings.json", damaged);
        EXPECT_THAT(test::errorOf(settings).description(), HasSubstr("settings.json is damaged")) << damaged;
    }
}

TEST(Registry, IgnoresCaseAndNeverOverwritesADamagedFile)
{
    writeProfileFile("registry.json", R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Key": {"Name": "text", "Other": 1}})");
    // The trailing backslash and the other case still mean the planted entry, whose neighbour
    // Other stays as it was.
    writeRegistry(Hive::LocalMachine, "software\\key\\", "NAME", "changed");
    EXPECT_EQ(readRegistry(Hive::LocalMachine, "Software\\Key", "name"), Variant("changed"));
    EXPECT_EQ(readRegistry(Hive::LocalMachine, "Software\\Key", "other"), Variant(1));
    EXPECT_EQ(readRegistry(Hive::CurrentUser, "Software\\Key", "name"), Variant());

    writeProfileFile("registry.json", "{\"half");
    EXPECT_ERROR(ErrorCode::InvalidFileFormat, writeRegistry(Hive::Users, "Key", "Name", 1));
    EXPECT_EQ(readFile(profilePath("registry.json")), "{\"half");
}

TEST(Drive, FindsNamesInAnyCaseAndCannotBeLeft)
{
    writeProfileFile("drive_c/Temp/tempImage.jpg", "");
    const struct {
        const char* path;
        std::filesystem::path native;
    } cases[] = {
        {"C:\\TEMP\\tempimage.JPG", profilePath("drive_c/Temp/tempImage.jpg")},
        {"c:/temp/./New.txt", profilePath("drive_c/Temp/New.txt")},
        {"c:\\temp\\..\\..\\keys\\x.pem", profilePath("drive_c/keys/x.pem")},
        {"..\\..//etc/passwd", profilePath("drive_c/etc/passwd")},
        {"/srv/Scan.tif", "/srv/Scan.tif"},
    };
    // Names that exist take their spelling on disk; New.txt does not exist and keeps its own. In
    // the third path one ".." undoes temp and the next has nothing left to climb, so keys lands in
    // drive_c. A path that starts with a slash is native already and passes unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(nativePath(c.path), c.native) << c.path;
    EXPECT_ERROR(ErrorCode::PathNotFound, nativePath("d:\\temp"));
    EXPECT_ERROR(ErrorCode::PathNotFound, nativePath("\\\\server\\share"));
}

TEST(Files, AreReplacedWholeOrNotAtAll)
{
    const auto file = profilePath("secret");
    replaceFile(file, "old");
    replaceFile(file, "new", FileAccess::OwnerOnly);
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // A write that fails midway leaves the old content whole, and nothing beside it.
    const Error failed = test::errorOnAFullDisk(4, [&] { replaceFile(file, "more than four bytes"); });
    EXPECT_EQ(failed.number(), static_cast<std::int32_t>(ErrorCode::FileAccess));
    EXPECT_EQ(failed.description(), "Path/File access error: " + file.string() + ": File too large");
    EXPECT_EQ(readFile(file), "new");
    // Counting the folder's entries would reveal a temporary file that was left over.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);

    // A link is written through, and the file keeps its permissions.
    const auto link = profilePath("link");
    std::filesystem::create_symlink(file, link);
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read);
    replaceFile(link, "through");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(file), "through");
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write | perms::group_read);

    EXPECT_ERROR(ErrorCode::PathNotFound, replaceFile(profilePath("missing/file"), "x"));
    EXPECT_ERROR(ErrorCode::FileAccess, replaceFile(driveFolder(), "x"));
    EXPECT_ERROR(ErrorCode::FileNotFound, readFile(profilePath("missing")));
}

TEST(Clock, RingsAlarmsThatAreStillHeld)
{
    std::string rung;
    std::unique_ptr<Alarm> held;
    // The callback destroys the very alarm that is ringing and then still uses its reference to
    // rung, so the clock must keep the function alive until it returns.
    held = clock().setAlarm(Milliseconds(1), [&] {
        held.reset();
        rung += "held";
    });
    // Due at once, but dropped before wait gives it a chance to ring.
    clock().setAlarm(Milliseconds(0), [&] { rung += "dropped"; }).reset();
    clock().wait(Milliseconds(20));
    EXPECT_EQ(rung, "held");
}

} // namespace
} // namespace qpx::system
