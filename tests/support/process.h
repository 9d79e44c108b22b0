#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qpx::test {

struct Finished {
    /// The exit status, or 128 plus the number of the signal that ended the program.
    int status = 0;
    /// Standard output and standard error, as they came.
    std::string output;
};

/// A program that runs beside the test, found on the PATH. It is ended with this object, and with the test's process.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of output without its line break; "" at the end.
    std::string readLine();
    /// Waits for the program to end by itself.
    Finished finish();

private:
    int pid_ = 0;
    std::FILE* output_ = nullptr;
};

/// Runs a program to its end.
Finished runProgram(const std::vector<std::string>& command);

} // namespace qpx::test
