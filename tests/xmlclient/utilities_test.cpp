/*
 * Checks the client's utility calls by what they leave behind: entries in the profile's
 * registry.json, deleted folders, a companion program's output, or the counts handed back to the
 * caller. The registry tests call methods by name through QPXExecute, and the companion test runs
 * a whole page and judges its status. The message tests mostly go through pollFrom, which lets a
 * scripted peer answer one poll and returns the resulting counts.
 */
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"
#include "tests/support/manual_clock.h"
#include "tests/support/page.h"
#include "tests/support/profile.h"
#include "xmlclient/execute.h"
#include "xmlclient/timer_form.h"
#include "xmlclient/utilities.h"

namespace qpx::xmlclient {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using test::profilePath;
using test::writeProfileFile;

TEST(PageSetup, KeepsEachValueUnderItsRegistryName)
{
    QPXExecute exec;
    const auto stored = [&](const char* name) {
        return exec.call("GetRegistryKeyString", "hkey_current_user",
                         "Software\\Microsoft\\Internet Explorer\\PageSetup", name);
    };
    const struct {
        const char *set, *get, *name;
    } members[] = {
        {"SetPrintPageHeader", "GetPrintPageHeader", "header"},
        {"SetPrintPageLeftMargin", "GetPrintLeftMargin", "margin_left"},
        {"SetPrintPageRightMargin", "GetPrintRightMargin", "margin_right"},
        {"SetPrintPageFooter", "GetPrintPageFooter", "footer"},
    };
    // The footer has to stay the last row: margin_bottom must still be empty at the start of each
    // round, and it is the footer's round that fills it with .25.
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(stored("margin_bottom"), Variant(""));
        EXPECT_EQ(exec.call(m.get), Variant(""));
        EXPECT_ERROR(ErrorCode::InvalidUseOfNull, exec.call(m.set, Null()));
        exec.call(m.set, 0.75);
        EXPECT_EQ(exec.call(m.get), Variant("0.75"));
        EXPECT_EQ(stored(m.name), Variant("0.75"));
    }
    EXPECT_EQ(stored("margin_bottom"), Variant(".25"));

    // Text of 2048 characters is not cut short. The header then reads as empty, neither as the x's
    // nor as the 0.75 from the loop.
    exec.call("SetPrintPageHeader", std::string(2048, 'x'));
    EXPECT_EQ(exec.call("GetPrintPageHeader"), Variant(""));
}

TEST(RegistryReads, GiveNothingForOtherHivesOtherTypesOrADamagedFile)
{
    QPXExecute exec;
    // The argument goes into the JSON as it stands, so 1 is a number, "1" in quotes is a string,
    // and damaged spoils the whole file. The same exec must notice each rewrite.
    const auto isTabletWith = [&](const std::string& installed) {
        writeProfileFile(
            "registry.json",
            R"({"HKEY_CLASSES_ROOT\\K": {"N": "x"}, "HKEY_LOCAL_MACHINE\\SYSTEM\\WPA\\TabletPC": {"Installed": )" +
                installed + "}}");
        return toBoolean(exec.call("IsThisATabletPC"));
    };
    EXPECT_TRUE(isTabletWith("1"));
    EXPECT_FALSE(isTabletWith("0"));
    EXPECT_FALSE(isTabletWith("\"1\""));
    // The file in place is valid and holds x under this key, so the empty answer is due to the
    // hive.
    EXPECT_EQ(exec.call("GetRegistryKeyString", "HKEY_CLASSES_ROOT", "K", "N"), Variant(""));
    EXPECT_FALSE(isTabletWith("damaged"));
    EXPECT_NO_THROW(exec.call("SetPrintPageHeader", "lost"));
}

TEST(TemporaryFiles, AreRemovedWithTheirFolder)
{
    const fs::path settings = "drive_c/Documents and Settings/User/Local Settings";
    writeProfileFile(settings / "Temporary Internet Files/a/page.htm", "x");
    DeleteTempFiles();
    EXPECT_TRUE(fs::is_empty(profilePath(settings)));
    EXPECT_NO_THROW(DeleteTempFiles());
}

TEST(CompanionProgram, GetsTheServerNameAsOneArgumentAndEndsTheHost)
{
    const auto missing = test::runPage("xmlclient/companion.js");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.output, ::testing::HasSubstr("DOVAR.exe"));

    const std::string program = "drive_c/Windows/System32/Corvanta/DOVAR.exe";
    // printf repeats its format for each argument, so a name split in two would give two bracketed
    // parts. The rename comes last, so the .txt file is complete once it exists.
    writeProfileFile(program, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.txt\"\n");
    fs::permissions(profilePath(program), fs::perms::owner_all);
    EXPECT_TRUE(test::pagePasses("xmlclient/companion.js"));

    const fs::path noted = profilePath(program + ".txt");
    // The program may still be writing after the page has ended. The sleeps add up to at most 1000
    // times 10 ms, ten seconds.
    for (int tries = 0; tries < 1000 && !fs::exists(noted); ++tries)
        system::clock().sleep(10ms);
    EXPECT_EQ(system::readFile(noted), R"([main server" "--extra\])");
}

// No reply below yields nines, so counts left alone can be told from counts that were reset.
constexpr MessageCounts earlier{9, 9, 9, 9};

MessageCounts pollFrom(const std::function<void(test::Peer&)>& serve)
{
    const test::LoopbackServer server(serve);
    MessageCounts counts = earlier;
    PollMessageServer("localhost", 0x01020304, counts, server.port());
    return counts;
}

TEST(MessagePoll, ReassemblesAReplyThatComesInPieces)
{
    std::string request;
    const auto counts = pollFrom([&](test::Peer& peer) {
        request = peer.read(4);
        // Sixteen bytes make four little-endian numbers, cut here inside the second. 05 01 00 00
        // is 261, FF FF FF FF is -1, the third arrives as 0 but is reported as 1, and 00 00 01 00
        // is 65536.
        peer.write("\x05\x01\0\0\xFF\xFF"s);
        std::this_thread::sleep_for(50ms);
        peer.write("\xFF\xFF\0\0\0\0\0\0\x01\0"s);
    });
    EXPECT_EQ(request, "\x04\x03\x02\x01");
    EXPECT_EQ(counts, (MessageCounts{261, -1, 1, 65536}));
}

TEST(MessagePoll, TellsADisabledUserAndASilentServerFromAnAbsentOne)
{
    const auto answering = [](const std::string& reply) {
        return [reply](test::Peer& peer) {
            peer.read(4);
            peer.write(reply);
        };
    };
    EXPECT_EQ(pollFrom(answering("\2\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s)), (MessageCounts{2, 0, 0, 0}));
    // An incomplete reply is dropped whole, including the 2 that did arrive.
    EXPECT_EQ(pollFrom(answering("\2\0\0\0"s)), MessageCounts());

    test::ManualClock clock;
    // The request has four bytes, so waiting for a fifth keeps the peer silent until the poll
    // gives up, at 2 s on the manual clock.
    EXPECT_EQ(pollFrom([](test::Peer& peer) { peer.read(5); }), MessageCounts());
    EXPECT_EQ(clock.uptime(), 2s);

    MessageCounts counts = earlier;
    // Without a server name the counts keep their old values, while a failed exchange resets them.
    PollMessageServer("", 1, counts);
    EXPECT_EQ(counts, earlier);
}

TEST(MessagePoll, ItsTimerFormNeverTicksByItself)
{
    test::ManualClock clock;
    const auto form = std::make_shared<frmTimer>();
    int ticks = 0;
    form->TimerControl.Tick.connect([&] { ++ticks; });
    form->load();
    clock.wait(1h);
    EXPECT_EQ(ticks, 0);
}

} // namespace
} // namespace qpx::xmlclient
