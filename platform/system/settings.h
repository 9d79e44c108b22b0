#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qpx::system {

struct Login {
    std::string user;
    std::string password;
};

/// The profile's settings.json.
struct Settings {
    std::vector<std::string> filePrinters;
    std::optional<std::string> defaultPrinter;
    std::int32_t terminalSession = 0;
    std::string developmentServer = "localhost";
    std::optional<std::string> readerLibrary;
    /// Class libraries to load besides our own.
    std::vector<std::string> libraries;
    std::optional<std::string> viewerTestConnection;
    std::optional<Login> workstationLogin;
};

/// The settings as they now stand in the file. A damaged file is an error that names it.
Settings settings();

} // namespace qpx::system
