/*
 * Tests the control's session with the workstation, from log-in through test and patient events to
 * the workstation's quitting. A scripted object takes the workstation's place as the running
 * application: it records calls, answers from queues and raises events when a test says so. The
 * fixture notes the control's own events as text, so a test can compare the calls going out with
 * the events coming back. Waits are measured on the manual clock, except where a real process has
 * to end. The last test works with the simulated workstation instead of the scripted one.
 */
#include "cardiolink/system_calls.h"
#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "tests/cardiolink/fixture.h"
#include "tests/support/page.h"
#include "tests/support/stand_in_server.h"

#include <thread>

namespace qpx::cardiolink {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each call, answers from `answers`, and raises what the test tells it to. It also serves as a test or patient.
struct FakeWorkstation : Object {
    const TypeInfo& type() const override
    {
        static const auto info = describe<FakeWorkstation>("CCMDW.MDW")
                                     .event("OnQuit", &FakeWorkstation::OnQuit)
                                     .event("OnNewTest", &FakeWorkstation::OnNewTest, {"Test"})
                                     .event("OnNewInterpretation", &FakeWorkstation::OnNewInterpretation, {"Test"})
                                     .event("OnUpdateTest", &FakeWorkstation::OnUpdateTest, {"Test"})
                                     .event("OnUpdatePatient", &FakeWorkstation::OnUpdatePatient, {"Patient"});
        return info;
    }

    // Takes the place of a lookup in the type description, so any member name is accepted, and one
    // without an answer gives Empty. A call is noted with its arguments, such as "LogOn ann pw".
    Variant invoke(std::string_view name, Access, Arguments arguments) override
    {
        calls.emplace_back(name);
        for (const Argument& argument : arguments)
            calls.back() += " " + toString(argument.value());
        std::deque<Variant>& queue = answers[std::string(name)];
        const Variant answer = queue.empty() ? Variant() : queue.front();
        // The last answer stays in the queue: {false, true} gives false once and true from then
        // on.
        if (queue.size() > 1)
            queue.pop_front();
        return answer;
    }

    std::vector<std::string> calls;
    /// The last answer to a member repeats.
    std::map<std::string, std::deque<Variant>> answers;
    Event<> OnQuit;
    Event<ObjectPtr> OnNewTest, OnNewInterpretation, OnUpdateTest, OnUpdatePatient;
};

ObjectPtr subject(std::map<std::string, std::deque<Variant>> properties)
{
    const auto object = std::make_shared<FakeWorkstation>();
    object->answers = std::move(properties);
    return object;
}

class Session : public CardioLink {
protected:
    Session()
    {
        // The registration does not keep the object alive, so a test can make the workstation
        // vanish by resetting mdw.
        registerRunningObject("CCMDW.MDW", mdw);
        // Writes the file link's configuration in advance; otherwise the first log-in would have
        // to rewrite it and restart the program.
        control->CheckWAConfigFile();
        for (const EventInfo& event : control->type().events()) {
            control->attachEvent(event.name, [this, name = event.name](Arguments arguments) {
                events.push_back(name);
                for (const Argument& argument : arguments)
                    events.back() += " " + toString(argument.value());
            });
        }
    }

    void logIn()
    {
        mdw->answers["IsLoggedOn"] = {true};
        ASSERT_TRUE(control->LogIn("ann", "pw"));
        // Drops the calls of the log-in itself, so that a test sees only those it causes.
        mdw->calls.clear();
    }

    std::shared_ptr<FakeWorkstation> mdw = std::make_shared<FakeWorkstation>();
    std::vector<std::string> events;
};

/// Ending a process does not wait for it.
std::vector<system::Process> processesOnceEnded(std::int32_t id)
{
    // Gives up after 500 waits of 10 milliseconds, about 5 seconds of real time, which the manual
    // clock does not shorten.
    for (int attempt = 0; attempt < 500 && std::ranges::count(system::runningProcesses(), id, &system::Process::id);
         ++attempt)
        std::this_thread::sleep_for(10ms);
    return system::runningProcesses();
}

TEST_F(Session, BeforeLogInItKnowsOnlyWhetherTheWorkstationIsInstalled)
{
    EXPECT_EQ(forms::user::read("Label1").text, "QPX WACtl");
    EXPECT_EQ(control->CPIsLoaded(), Variant(true));
    EXPECT_EQ(control->CPIsLoggedOn(), Variant(false));
    EXPECT_EQ(control->TestExists("T1"), -1);
    EXPECT_FALSE(control->LoadPatient("1") || control->LoadTest("T1"));
    EXPECT_EQ(control->QuitWACP(), Variant());
    for (const char* member :
         {"ShowWACP", "HideWACP", "BringToFront", "CurrentUserName", "CurrentPatient", "StartNewECG"})
        EXPECT_ERROR(ErrorCode::ObjectNotSet, control->call(member)) << member;
    EXPECT_THAT(mdw->calls, IsEmpty());

    // Only c:\MDW holds mdw.exe, so the other folders, and the empty one too, count as not
    // installed.
    for (const char* folder : {"c:\\Elsewhere", "d:\\MDW", ""}) {
        registerValue(R"(SOFTWARE\Cardio Control\MDW)", "InstallDir", folder);
        EXPECT_EQ(std::make_shared<QPXWACtl>()->CPIsLoaded(), Variant(false)) << folder;
    }
}

TEST_F(Session, LogInSucceedsOnlyWhenTheCheckConfirmsIt)
{
    // LogOn claims success, but IsLoggedOn has no answer and gives Empty, so the control tries ten
    // times with a wait of 500 milliseconds each and then reports failure.
    mdw->answers["LogOn"] = {true};
    EXPECT_FALSE(control->LogIn("ann", "pw"));
    EXPECT_EQ(clock.sleeps(), std::vector(10, 500ms));
    EXPECT_EQ(control->CPIsRunning(), Variant(true));
    EXPECT_EQ(control->CPIsHidden(), Variant(false));

    mdw->calls.clear();
    // The reverse case: LogOn returns false both times, and the second IsLoggedOn alone decides.
    // Only a confirmed log-in hides the window.
    mdw->answers = {{"LogOn", {false}}, {"IsLoggedOn", {false, true}}};
    EXPECT_TRUE(control->LogIn("ann", "pw"));
    EXPECT_THAT(mdw->calls, ElementsAre("LogOn ann pw", "IsLoggedOn", "LogOn ann pw", "IsLoggedOn", "HideWindow"));
    EXPECT_EQ(control->CPIsHidden(), Variant(true));
}

TEST_F(Session, LogInWithoutAWorkstationFailsAtTheFirstAttempt)
{
    // With no object to call, the first attempt raises the error after a single wait, and the
    // other nine are not made.
    mdw.reset();
    EXPECT_ERROR(ErrorCode::ObjectNotSet, control->LogIn("ann", "pw"));
    EXPECT_THAT(clock.sleeps(), ElementsAre(500ms));
    EXPECT_EQ(control->CPIsRunning(), Variant(false));
}

TEST_F(Session, TheFileLinkIsRestartedOnlyWhenItsConfigurationHadToBeRewritten)
{
    ASSERT_TRUE(control->StartFileLink());
    // Part of the name is enough, whatever its case, but an empty name matches no process.
    const std::int32_t first = GetProcessIDByName("filelink.EXE");
    ASSERT_NE(first, 0);
    EXPECT_EQ(GetProcessIDByName(""), 0);
    logIn();
    EXPECT_THAT(system::runningProcesses(), ElementsAre(testing::Field(&system::Process::id, first)));

    const std::string reference = contentOf("c:\\MDW\\CPFileLink.exe.config");
    // One changed value is enough for the log-in to restore the file and replace the running
    // process.
    test::writeProfileFile("drive_c/MDW/CPFileLink.exe.config", text::replaceAll(reference, "3000", "5000"));
    logIn();
    EXPECT_EQ(contentOf("c:\\MDW\\CPFileLink.exe.config"), reference);
    EXPECT_THAT(processesOnceEnded(first), ElementsAre(testing::Field(&system::Process::id, testing::Ne(first))));

    remove(test::profilePath("drive_c/MDW/CPFileLink.exe"));
    EXPECT_ERROR(ErrorCode::FileNotFound, control->StartFileLink());
}

TEST_F(Session, EachTestReportRaisesTheEventOfItsKindASecondLater)
{
    logIn();
    logIn(); // Attaching again must not double the events.
    // Kind 5 has no event name: its three reports raise nothing, yet each still takes its second.
    const std::pair<int, std::string> kinds[] = {{1, "ECG"}, {2, "SPR"}, {3, "XCG"}, {4, "ABP"}, {7, "HLT"}, {5, ""}};
    for (const auto& [code, name] : kinds) {
        const auto before = clock.uptime();
        const ObjectPtr test = subject({{"ID", {"T9"}}, {"Kind", {code}}});
        events.clear();
        mdw->OnNewTest(test);
        mdw->OnNewInterpretation(test);
        mdw->OnUpdateTest(test);

        EXPECT_EQ(clock.uptime() - before, 3s);
        if (name.empty())
            EXPECT_THAT(events, IsEmpty());
        else
            EXPECT_THAT(events, ElementsAre("New" + name + "TestComplete T9", name + "InterpChanged T9",
                                            name + "TestChanged T9"));
    }
    // True arrives as -1, its numeric value in automation.
    mdw->OnUpdatePatient(subject({{"Number", {"10001"}}, {"Smoking", {true}}, {"Astma", {0}}}));
    EXPECT_THAT(events, ElementsAre("PatientUpdated 10001 -1 0"));
}

TEST_F(Session, APatientIsLoadedOnlyForALoggedOnUserButATestForAnyone)
{
    logIn();
    // The control asks again at each LoadPatient, so the second answer stops it before the
    // workstation is told to load. LoadTest does not ask, as the list of calls shows.
    mdw->answers["IsLoggedOn"] = {true, false};
    EXPECT_TRUE(control->LoadPatient("1"));
    EXPECT_FALSE(control->LoadPatient("2"));
    EXPECT_TRUE(control->LoadTest("T1"));
    control->StartNewAPBM();
    EXPECT_THAT(mdw->calls, ElementsAre("IsLoggedOn", "LoadPatient 1", "Refresh", "IsLoggedOn", "LoadTest T1",
                                        "Refresh", "NewTest 4", "StartTest 4"));
    EXPECT_EQ(control->CurrentUserName(), Variant(""));
}

TEST_F(Session, OnlyTheWorkstationsOwnReportEndsTheSession)
{
    logIn();
    // A request to quit leaves the control attached until OnQuit arrives. It then lets go of the
    // object, so the second OnQuit raises nothing and the test holds the only reference.
    control->QuitWACP();
    EXPECT_EQ(control->CPIsRunning(), Variant(true));

    mdw->OnQuit();
    mdw->OnQuit();
    EXPECT_THAT(events, ElementsAre("WAQuit"));
    EXPECT_EQ(control->CPIsRunning(), Variant(false));
    EXPECT_EQ(mdw.use_count(), 1);
}

TEST_F(Session, AHandlerMayFailOrReleaseTheControl)
{
    mdw->answers["IsLoggedOn"] = {true};
    // Two controls share the workstation: one is destroyed inside its own handler, and the other's
    // handler throws. The error becomes a message, and the two references left are those of the
    // test and the surviving control.
    auto released = std::make_shared<QPXWACtl>();
    released->LogIn("ann", "pw");
    released->NewECGTestComplete.connect([&](const std::string&) { released.reset(); });
    logIn();
    control->NewECGTestComplete.connect([](const std::string&) { throw Error(ErrorCode::Overflow); });

    mdw->OnNewTest(subject({{"ID", {"T9"}}, {"Kind", {1}}}));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(testing::HasSubstr("Overflow")));
    EXPECT_EQ(mdw.use_count(), 2);
    EXPECT_THAT(mdw->calls, IsEmpty()) << "releasing the control must not make the workstation quit";
}

// Built on CardioLink directly, so no scripted object is registered under the workstation's name.
TEST_F(CardioLink, APageWorksTheSimulatedWorkstation)
{
    test::makeDemoProfile();
    EXPECT_TRUE(test::pagePasses("cardiolink/visit.js"));
}

} // namespace
} // namespace qpx::cardiolink
