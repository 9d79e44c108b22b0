#pragma once

#include "tests/support/process.h"

namespace qpx::test {

/// The stand-in for the application server, with freshly seeded tables, for as long as this object lives.
/// The test program needs `add_dependencies(NAME-tests stand-in-server)`.
class StandInServer {
public:
    static constexpr auto pageUrl = "http://clinic.test/TarskPractice/index.asp";

    /// Also points this process's page at it, so that a request object in the test reaches it as "clinic.test".
    StandInServer();
    ~StandInServer();

    /// "127.0.0.1:PORT".
    const std::string& address() const { return address_; }
    /// For pagePasses: the options that lead the host to this server, and then `further`.
    std::vector<std::string> hostOptions(const std::vector<std::string>& further = {}) const;

    /// Runs SQL on the server's database. Each row of the result is a line, with "|" between its values.
    std::string sql(const std::string& statements) const;

private:
    ChildProcess process_;
    std::string address_;
};

/// Turns the test's profile into the demo's, with standins/make-profile. Encrypted calls need its keys.
/// The programs that the test starts afterwards find only its scanner.
void makeDemoProfile();

} // namespace qpx::test
