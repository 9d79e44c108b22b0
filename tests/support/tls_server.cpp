/*
 * Makes a self-signed certificate with openssl and serves it with s_server. Port 0 lets the system
 * pick a free port, which is learnt from the ACCEPT line.
 */
#include "tests/support/tls_server.h"

#include "tests/support/profile.h"

#include <stdexcept>

namespace qpx::test {

namespace {

std::string makeCertificate()
{
    const std::string file = profilePath("self-signed.pem");
    // Key and certificate share one file, where s_server also looks for the key when no -key is
    // given.
    const Finished made = runProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                      "/CN=clinic.test", "-keyout", file, "-out", file});
    if (made.status != 0)
        throw std::runtime_error("Cannot make a certificate: " + made.output);
    return file;
}

} // namespace

// certificateFile_ has to be declared before server_, whose command names it.
TlsServer::TlsServer()
    : certificateFile_(makeCertificate()),
      server_({"openssl", "s_server", "-www", "-no_dhe", "-accept", "127.0.0.1:0", "-cert", certificateFile_})
{
    constexpr std::string_view announcement = "ACCEPT ";
    const std::string line = server_.readLine();
    if (!line.starts_with(announcement))
        throw std::runtime_error("The https server did not start: " + line);
    address_ = line.substr(announcement.size());
}

} // namespace qpx::test
