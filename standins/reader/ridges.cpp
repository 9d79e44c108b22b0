#include "standins/reader/ridges.h"

#include <algorithm>
#include <cmath>

namespace qpx::standins {

std::uint8_t ridgeAt(std::int32_t finger, std::int32_t x, std::int32_t y)
{
    // From -1 to 1 across the picture.
    const double u = 2.0 * x / imageWidth - 1;
    const double v = 2.0 * y / imageHeight - 1;

    // Rings around a core that lies elsewhere on each finger, bent a little, with a few ridges that fork.
    const double fromCoreU = u - 0.2 * std::sin(finger * 2.1);
    const double fromCoreV = v - 0.2 * std::cos(finger * 1.3);
    double phase = 62 * std::hypot(fromCoreU * 0.85, fromCoreV) + 3 * std::sin(3 * v + finger) * std::cos(2.5 * u);
    for (int fork = 1; fork <= 6; ++fork) {
        const double seed = fork * 2.4 + finger;
        phase += (fork % 2 ? 1 : -1) * std::atan2(v - 0.7 * std::sin(seed * 1.7), u - 0.6 * std::cos(seed));
    }

    const double ridge = std::clamp(0.5 + std::sin(phase), 0.0, 1.0);
    const double pressure = std::clamp((0.95 - std::hypot(u, v)) * 8, 0.0, 1.0);
    return static_cast<std::uint8_t>(noRidge * (1 - ridge * pressure));
}

} // namespace qpx::standins
