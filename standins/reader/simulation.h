#pragma once

#include <cstdint>
#include <string>

namespace qpx::standins {

/// How the simulated reader behaves. Once the library is loaded, a page or a test changes this through the properties
/// of a "StandIn.Reader" object, whose `Reset` brings these values back and whose `OpenHandles` counts what is open.
struct Simulation {
    /// The attached devices, separated by commas.
    std::string Devices = "UMatch";
    /// Each number is another finger. With 0 none comes, and a capture waits for ever.
    std::int32_t Finger = 1;
    /// The function of this name fails with FailureCode. With a code of 0 it claims success and does nothing.
    std::string FailingFunction;
    std::int32_t FailureCode = 1;
    /// The length that a model's stream claims, whether or not the buffer holds it.
    std::int32_t ModelLength = 1000;
    /// When not 0, the width that an image's header claims.
    std::int32_t ClaimedWidth = 0;
};

Simulation& simulation();

/// The sources, engines, images and models that have not been released.
std::int32_t openHandles();

} // namespace qpx::standins
