/*
 * Checks services that scripts use: starting programs, removing folders, handling files on the
 * drive and asking whether a machine can be reached. Command lines go through run and the shell
 * object, so a test sees the exit code a script would see. Some tests place links that lead out of
 * the drive, then check both the answer and that nothing outside has changed.
 */
#include "platform/automation/classes.h"
#include "platform/system/files.h"
#include "platform/system/network.h"
#include "platform/system/programs.h"
#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"
#include "tests/support/profile.h"

namespace qpx::system {
namespace {

namespace fs = std::filesystem;
using test::profilePath;
using test::writeProfileFile;
using Words = std::vector<std::string>;

// The last argument makes the call wait, so that the result is the program's exit code.
Variant run(const std::string& commandLine)
{
    return createObject("WScript.Shell")->call("run", commandLine, 0, true);
}

TEST(CommandLine, SplitsAtBlanksOutsideQuotesAndGivesQuotedTextsBackWhole)
{
    // Quotes need not enclose a whole word: "x y"z becomes x yz, and an empty pair still gives an
    // empty word.
    EXPECT_EQ(splitCommandLine(R"( c:\a\b.exe  "x y"z "" \\server\share )"),
              (Words{R"(c:\a\b.exe)", "x yz", "", R"(\\server\share)"}));
    // The added word shows where the quoted text ends: a backslash at the end of a text must not
    // escape the closing quote, or next would be drawn into the same word.
    for (const std::string text : {"", "a b", R"(a" "b)", R"(ends\)", R"(a\" b\\" c)", "\"\t\""})
        EXPECT_EQ(splitCommandLine(quoteArgument(text) + " next"), (Words{text, "next"}));
}

TEST(Shell, HandsArgumentsToTheProgramWithoutInterpretingThem)
{
    // The script writes each argument in brackets beside itself and exits with 3, which shows both
    // what it received and that its code comes back.
    writeProfileFile("drive_c/My Tools/note.exe", "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.txt\"\nexit 3\n");
    EXPECT_ERROR(ErrorCode::PermissionDenied, run(R"("c:\my tools\NOTE.exe")"));
    fs::permissions(profilePath("drive_c/My Tools/note.exe"), fs::perms::owner_all);

    EXPECT_EQ(run(R"line("c:\my tools\NOTE.exe" "a b" ; $(id) * >x)line"), Variant(3));
    EXPECT_EQ(readFile(profilePath("drive_c/My Tools/note.exe.txt")), "[a b][;][$(id)][*][>x]");
    EXPECT_ERROR(ErrorCode::FileNotFound, run("ls"));
    EXPECT_ERROR(ErrorCode::InvalidCall, run("cmd /c DEL c:\\x"));
}

TEST(Shell, RemovesFoldersOnDriveCAlone)
{
    writeProfileFile("outside/inner/keep.txt", "x");
    writeProfileFile("drive_c/keep.txt", "x");
    writeProfileFile("drive_c/Cache/deep/page.htm", "x");
    fs::create_directory_symlink(profilePath("outside"), profilePath("drive_c/Cache/link"));
    const auto remove = [](const std::string& folder) { return run("cmd /c RMDIR /S /Q " + quoteArgument(folder)); };

    // The paths lie off the drive, name a link or pass through one, name the drive itself or a
    // file, or are empty. c:\..\outside stays on the drive, where no such folder exists.
    for (const std::string& refused :
         Words{profilePath("outside"), "c:\\..\\outside", "c:\\cache\\link\\inner", "c:\\", "", "c:\\keep.txt",
               profilePath("drive_c/Cache/link/"), profilePath("drive_c/.."), "d:\\cache"})
        EXPECT_NE(remove(refused), Variant(0)) << refused;
    // Cache still holds the link to outside, so the removal must take the link itself and not
    // descend into it.
    EXPECT_EQ(remove("c:\\cache"), Variant(0));

    EXPECT_FALSE(fs::exists(profilePath("drive_c/Cache")));
    EXPECT_TRUE(fs::exists(profilePath("drive_c/keep.txt")));
    EXPECT_TRUE(fs::exists(profilePath("outside/inner/keep.txt")));
}

TEST(FileSystemObject, FindsAndMakesFolders)
{
    const auto files = createObject("Scripting.FileSystemObject");
    EXPECT_EQ(files->call("FolderExists", "c:\\temp"), Variant(false));
    // nativePath raises an error for a drive such as d:, but here the answer is simply false.
    EXPECT_EQ(files->call("FolderExists", "z:\\"), Variant(false));
    files->call("CreateFolder", "c:\\temp");
    EXPECT_EQ(files->call("FolderExists", "C:\\TEMP"), Variant(true));
    EXPECT_EQ(files->call("FileExists", "c:\\temp"), Variant(false));
    EXPECT_ERROR(ErrorCode::FileAlreadyExists, files->call("CreateFolder", "c:\\Temp"));
    EXPECT_ERROR(ErrorCode::PathNotFound, files->call("CreateFolder", "c:\\no\\parent"));
}

TEST(FileSystemObject, FollowsLinksOnTheDriveButNoneOffIt)
{
    writeProfileFile("outside/secret.txt", "x");
    writeProfileFile("drive_c/Forms/claim.jpg", "x");
    fs::create_directory_symlink(profilePath("outside"), profilePath("drive_c/away"));
    fs::create_symlink(profilePath("outside/new.txt"), profilePath("drive_c/dangling.txt"));
    fs::create_directory_symlink("Forms", profilePath("drive_c/Pictures"));
    const auto files = createObject("Scripting.FileSystemObject");

    EXPECT_EQ(files->call("FileExists", "c:\\pictures\\claim.jpg"), Variant(true));
    EXPECT_EQ(files->call("FileExists", "c:\\away\\secret.txt"), Variant(false));
    EXPECT_ERROR(ErrorCode::FileNotFound, files->call("DeleteFile", "c:\\away\\secret.txt"));
    EXPECT_ERROR(ErrorCode::PathNotFound, files->call("CreateFolder", "c:\\away\\made"));
    // replaceFile writes through links, so without a refusal this would create new.txt outside.
    EXPECT_ERROR(ErrorCode::PathNotFound, replaceFile(nativePath("c:\\dangling.txt"), "y"));
    EXPECT_TRUE(fs::exists(profilePath("outside/secret.txt")));
    EXPECT_FALSE(fs::exists(profilePath("outside/new.txt")));
    EXPECT_FALSE(fs::exists(profilePath("outside/made")));
}

TEST(Network, ReachesAMachineByNameAddressOrPath)
{
    const test::LoopbackServer server([](test::Peer&) {});
    // Neither the page nor the share has to exist; the server's handler sends nothing.
    for (const std::string& destination :
         Words{"localhost", "http://" + server.address() + "/x.asp", "\\\\127.0.0.1\\share"})
        EXPECT_TRUE(isDestinationReachable(destination)) << destination;
    EXPECT_FALSE(isDestinationReachable(""));
    EXPECT_FALSE(isDestinationReachable("no such name"));
}

} // namespace
} // namespace qpx::system
