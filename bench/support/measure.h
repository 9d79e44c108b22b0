#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A benchmark states its result as a ratio to a reference that it measures in the same run.

namespace qpx::bench {

struct Cost {
    double seconds = 0;
    /// The peak resident memory of the whole process.
    double megabytes = 0;
};

/// The seconds that `work` takes.
double secondsOf(const std::function<void()>& work);

/// Runs `trial` in a child process, three times, and gives the lowest time and the lowest memory. The trial prepares
/// what it needs, including any forms::Application, and returns the seconds of the part that counts.
Cost measure(const std::function<double()>& trial);

/// Runs the programs by turns, `times` times each and each time in a fresh process, and gives for each the lowest wall
/// time and the lowest memory of the whole process. Taking turns lets a change in the machine's load weigh on all of
/// them alike. A program that fails is an error.
std::vector<Cost> measurePrograms(const std::vector<std::vector<std::string>>& programs, int times);

/// Prints one line: the ratio, its target, and the two figures behind it.
void reportRatio(std::string_view what, double ours, double reference, std::string_view unit, double target);

/// Prints one line: a figure and the most that it may be.
void reportLimit(std::string_view what, double ours, std::string_view unit, double limit);

/// For main to return: 0 when every target so far was met.
int exitStatus();

} // namespace qpx::bench
