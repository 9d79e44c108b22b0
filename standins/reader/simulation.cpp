/*
 * Keeps one process-wide set of settings for the simulated reader and exposes it to scripts
 * through a class registered as the library loads. The property getters and setters ignore the
 * object they are called on and go to that shared state, so a change made through one object shows
 * at once in the others.
 */
#include "standins/reader/simulation.h"

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"

namespace qpx::standins {

namespace {

constexpr auto progId = "StandIn.Reader";

class ReaderControls : public Object {
public:
    const TypeInfo& type() const override;
};

template <typename T>
void publish(Description<ReaderControls>& description, std::string_view name, T Simulation::*setting)
{
    description.property(
        name, [setting](ReaderControls&) { return simulation().*setting; },
        [setting](ReaderControls&, T value) { simulation().*setting = std::move(value); });
}

const TypeInfo& ReaderControls::type() const
{
    static const auto info = [] {
        auto description = describe<ReaderControls>(progId);
        publish(description, "Devices", &Simulation::Devices);
        publish(description, "Finger", &Simulation::Finger);
        publish(description, "FailingFunction", &Simulation::FailingFunction);
        publish(description, "FailureCode", &Simulation::FailureCode);
        publish(description, "ModelLength", &Simulation::ModelLength);
        publish(description, "ClaimedWidth", &Simulation::ClaimedWidth);
        // Assigning a fresh Simulation restores the defaults of its member initialisers. Only the
        // settings change, not the handles counted here.
        return description.get("OpenHandles", [](ReaderControls&) { return openHandles(); })
            .method("Reset", [](ReaderControls&) { simulation() = {}; });
    }();
    return info;
}

// A reader's library has no entry point for classes, so this one registers its own as it is loaded.
const bool registered = (registerClass<ReaderControls>(progId), true);

} // namespace

Simulation& simulation()
{
    // Built at the first call, so it is ready whoever asks first.
    static Simulation current;
    return current;
}

} // namespace qpx::standins
