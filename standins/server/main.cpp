// stand-in-server PROFILE: stands in for the application server on a free loopback port, which it prints as
// "127.0.0.1:PORT". Its keys and its database, seeded afresh at every start, lie in PROFILE/standins/server.

#include "platform/system/profile.h"
#include "standins/server/site.h"

#include <httplib.h>

#include <iostream>

namespace qpx::standins {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t longestRequest = 256 * 1024 * 1024;
constexpr int idleSeconds = 24 * 60 * 60;
constexpr std::size_t requestsPerConnection = 1'000'000;

int serve(Site& site)
{
    // The platform belongs to one thread at a time, and the library serves each connection on its own.
    std::mutex oneAtATime;
    const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(oneAtATime);
        const PageReply reply = site.serve(request.path, {.query = {request.params.begin(), request.params.end()},
                                                          .cookies = request.get_header_value("Cookie"),
                                                          .body = request.body});
        response.status = reply.status;
        if (reply.body.empty())
            return;
        // The library would compress a text type, which on the loopback only costs time.
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [body = reply.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(body.data() + offset, length);
            });
    };

    httplib::Server server;
    server.Get(".*", handle).Post(".*", handle);
    server.set_payload_max_length(longestRequest).set_tcp_nodelay(true);
    server.set_keep_alive_timeout(idleSeconds).set_keep_alive_max_count(requestsPerConnection);
    const int port = server.bind_to_any_port(loopback);
    if (port < 0)
        throw Error(ErrorCode::Unspecified, "Cannot listen on the loopback");
    std::cout << loopback << ':' << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace
} // namespace qpx::standins

int main(int argc, char** argv)
{
    using namespace qpx;
    if (argc != 2) {
        std::cerr << "usage: stand-in-server PROFILE\n";
        return 2;
    }
    try {
        system::useProfile(std::filesystem::path(argv[1]) / "standins/server");
        standins::Site site(system::profileFolder() / "clinic.sqlite");
        return standins::serve(site);
    } catch (...) {
        std::cerr << Error::current().description() << '\n';
        return 1;
    }
}
