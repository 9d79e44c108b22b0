#pragma once

#include "tests/support/process.h"

namespace qpx::test {

/// An https server on the loopback, which answers any GET. Its certificate is for "clinic.test", and signed by itself.
class TlsServer {
public:
    TlsServer();

    /// "127.0.0.1:PORT".
    const std::string& address() const { return address_; }
    const std::string& certificateFile() const { return certificateFile_; }

private:
    std::string certificateFile_;
    ChildProcess server_;
    std::string address_;
};

} // namespace qpx::test
