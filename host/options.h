/*
 * Holds what the command line asked for, as plain values that stay empty where an option was not
 * given, along with the usage text and the error that reports a bad command line.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qpx::host {

constexpr auto usage =
    "usage: qpx-host [--profile DIR] [--url URL] [--connect-to HOST:PORT] [--cookie TEXT] [--headless] PAGE.js\n"
    "       qpx-host --describe PROGID\n";

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::optional<std::string> profile;
    std::optional<std::string> url;
    std::optional<std::string> connectTo;
    std::optional<std::string> cookie;
    std::optional<std::string> describe;
    // After parse(), exactly one of this and describe is set.
    std::optional<std::string> page;
    bool headless = false;

    /// Reads the command line after the program's name. Raises UsageError.
    static Options parse(const std::vector<std::string>& words);
};

} // namespace qpx::host
