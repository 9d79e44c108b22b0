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

// A failing handler is the page's affair, so its error is shown here and does not go back into the workstation.
void QPXWACtl::relayEvents()
{
    const auto relay = [this](EventOfControl EventsOfKind::*which) {
        return [this, which](const workstation::Test& test) { guarded([&] { relayTest(*this, test, which); }); };
    };
    mdw().OnNewTest.connect(relay(&EventsOfKind::completed));
    mdw().OnNewInterpretation.connect(relay(&EventsOfKind::interpreted));
    mdw().OnUpdateTest.connect(relay(&EventsOfKind::changed));

    mdw().OnUpdatePatient.connect([this](const workstation::PatientUpdate& patient) {
        guarded([&] { PatientUpdated(patient.number, patient.smoking, patient.asthma); });
    });
    mdw().OnQuit.connect([this] {
        QPXoMDW.reset();
        guarded([&] { WAQuit(); });
    });
}

} // namespace qpx::cardiolink
