#pragma once

#include "fingerprint/capture_service.h"
#include "platform/automation/classes.h"
#include "tests/support/automation.h"
#include "tests/support/manual_clock.h"
#include "tests/support/paths.h"
#include "tests/support/profile.h"

namespace qpx::fingerprint {

/// A capture service on the simulated reader. Every test must leave nothing of the reader's open.
class WithSimulatedReader : public ::testing::Test {
protected:
    WithSimulatedReader()
    {
        const std::string library = test::buildPath("lib/standins/simulated-reader.so");
        test::writeProfileFile("settings.json",
                               R"({"developmentServer": "devbox", "readerLibrary": ")" + library + "\"}");
        service.CheckConnection();
        simulation = createObject("StandIn.Reader");
        simulation->call("Reset");
    }

    ~WithSimulatedReader() override { expectNothingOpen(); }

    void expectNothingOpen() const { EXPECT_EQ(simulation->call("OpenHandles"), Variant(0)); }

    void fail(const char* function, FpResult code) const
    {
        simulation->put("FailingFunction", function);
        simulation->put("FailureCode", code);
    }

    test::ManualClock clock;
    CaptureService service;
    ObjectPtr simulation;
};

} // namespace qpx::fingerprint
