/*
 * Runs work in child processes, keeps the lowest time and the lowest peak memory, and prints
 * results against targets. A function runs in a forked child that sends its seconds back through a
 * pipe; a program is started with exec and timed from outside. The memory of both comes from
 * wait4. Each printed line also updates one flag, which exitStatus reads, so main must ask for it
 * after its last report.
 */
#include "bench/support/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qpx::bench {

namespace {

constexpr int trials = 3;

// Once false it stays false, so one missed target fails the whole run.
bool allMet = true;

const char* verdict(bool met)
{
    allMet = allMet && met;
    return met ? "met" : "MISSED";
}

// Runs in the child only and leaves by _exit, so that the parent's copied destructors and exit
// handlers do not run a second time.
[[noreturn]] void runTrial(const std::function<double()>& trial, int resultPipe)
{
    try {
        const double seconds = trial();
        ::_exit(::write(resultPipe, &seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        ::_exit(1);
    }
}

Cost measureOnce(const std::function<double()>& trial)
{
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    int ends[2];
    const pid_t child = ::pipe(ends) == 0 ? ::fork() : -1;
    if (child < 0)
        throw std::runtime_error("Cannot start a trial");
    if (child == 0)
        runTrial(trial, ends[1]);

    ::close(ends[1]);
    Cost cost;
    // The parent has closed its own write end, so a child that dies before writing makes read
    // return 0 instead of waiting for ever.
    const bool finished = ::read(ends[0], &cost.seconds, sizeof cost.seconds) == sizeof cost.seconds;
    ::close(ends[0]);
    rusage usage{};
    ::wait4(child, nullptr, 0, &usage);
    if (!finished)
        throw std::runtime_error("A trial failed");
    // Linux gives ru_maxrss in kilobytes: 204,800 become 200 MB.
    cost.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return cost;
}

Cost runOnce(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::execvp(arguments.front(), arguments.data());
        std::perror(arguments.front());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " failed");
    return {seconds.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Cost measure(const std::function<double()>& trial)
{
    // The first trial sets the start, since a Cost of zeros would win each comparison.
    Cost best = measureOnce(trial);
    for (int i = 1; i < trials; ++i) {
        const Cost cost = measureOnce(trial);
        // The two minima are independent: 1.2 s with 90 MB and 1.0 s with 95 MB give 1.0 s and 90
        // MB.
        best = {std::min(best.seconds, cost.seconds), std::min(best.megabytes, cost.megabytes)};
    }
    return best;
}

std::vector<Cost> measurePrograms(const std::vector<std::vector<std::string>>& programs, int times)
{
    std::vector<Cost> best;
    for (const auto& program : programs)
        best.push_back(runOnce(program));
    for (int i = 1; i < times; ++i) {
        for (std::size_t program = 0; program < programs.size(); ++program) {
            const Cost cost = runOnce(programs[program]);
            best[program] = {std::min(best[program].seconds, cost.seconds),
                             std::min(best[program].megabytes, cost.megabytes)};
        }
    }
    return best;
}

void reportRatio(std::string_view what, double ours, double reference, std::string_view unit, double target)
{
    // 2.4 against 2.0 gives 1.2. A reference of 0 gives infinity or NaN, neither of which meets a
    // finite target.
    const double ratio = ours / reference;
    std::printf("%-64s %7.2f x   target %6.2f x   %-6s (%.4g against %.4g %s)\n", std::string(what).c_str(), ratio,
                target, verdict(ratio <= target), ours, reference, std::string(unit).c_str());
}

void reportLimit(std::string_view what, double ours, std::string_view unit, double limit)
{
    const std::string unitText(unit);
    std::printf("%-64s %7.0f %-3s target %6.0f %-3s %s\n", std::string(what).c_str(), ours, unitText.c_str(), limit,
                unitText.c_str(), verdict(ours <= limit));
}

int exitStatus()
{
    return allMet ? 0 : 1;
}

} // namespace qpx::bench
