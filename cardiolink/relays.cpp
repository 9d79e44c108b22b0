#include "cardiolink/control.h"
#include "platform/system/clock.h"

namespace qpx::cardiolink {

namespace {

using workstation::TestKind;
using EventOfControl = QPXWACtl::TestEvent QPXWACtl::*;

/// The workstation reports a test a moment before it has finished storing it.
constexpr system::Milliseconds settlingTime{1000};

struct EventsOfKind {
    TestKind kind;
    EventOfControl completed;
    EventOfControl interpreted;
    EventOfControl changed;
};

using C = QPXWACtl;
constexpr EventsOfKind testEvents[] = {
    {TestKind::RestingEcg, &C::NewECGTestComplete, &C::ECGInterpChanged, &C::ECGTestChanged},
    {TestKind::Spirometry, &C::NewSPRTestComplete, &C::SPRInterpChanged, &C::SPRTestChanged},
    {TestKind::ExerciseEcg, &C::NewXCGTestComplete, &C::XCGInterpChanged, &C::XCGTestChanged},
    {TestKind::BloodPressure, &C::NewABPTestComplete, &C::ABPInterpChanged, &C::ABPTestChanged},
    {TestKind::Holter, &C::NewHLTTestComplete, &C::HLTInterpChanged, &C::HLTTestChanged},
};

void relayTest(QPXWACtl& control, const workstation::Test& test, EventOfControl EventsOfKind::*which)
{
    const std::string id = test.id();
    system::clock().sleep(settlingTime);
    const TestKind kind = test.kind();
    for (const EventsOfKind& events : testEvents) {
        if (events.kind == kind)
            (control.*(events.*which))(id);
    }
}

} // namespace

void QPXWACtl::relayEvents()
{
    // A failing handler is the page's affair, so its error is shown here and does not go back into the workstation.
    const auto relay = [this](auto& event, auto handler) {
        event.connect([this, handler](const auto&... subject) { guarded([&] { (this->*handler)(subject...); }); });
    };
    relay(mdw().OnQuit, &QPXWACtl::QPXoMDW_OnQuit);
    relay(mdw().OnNewTest, &QPXWACtl::QPXoMDW_OnNewTest);
    relay(mdw().OnNewInterpretation, &QPXWACtl::QPXoMDW_OnNewInterpretation);
    relay(mdw().OnUpdateTest, &QPXWACtl::QPXoMDW_OnUpdateTest);
    relay(mdw().OnUpdatePatient, &QPXWACtl::QPXoMDW_OnUpdatePatient);
}

void QPXWACtl::QPXoMDW_OnQuit()
{
    QPXoMDW.reset();
    WAQuit();
}

void QPXWACtl::QPXoMDW_OnNewTest(const workstation::Test& test)
{
    relayTest(*this, test, &EventsOfKind::completed);
}

void QPXWACtl::QPXoMDW_OnNewInterpretation(const workstation::Test& test)
{
    relayTest(*this, test, &EventsOfKind::interpreted);
}

void QPXWACtl::QPXoMDW_OnUpdateTest(const workstation::Test& test)
{
    relayTest(*this, test, &EventsOfKind::changed);
}

void QPXWACtl::QPXoMDW_OnUpdatePatient(const workstation::PatientUpdate& patient)
{
    PatientUpdated(patient.number, patient.smoking, patient.asthma);
}

} // namespace qpx::cardiolink
