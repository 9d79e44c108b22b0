// What a user waits for when a page opens: a fresh host runs a page whose one call brings 100,000 rows of 13 columns
// over loopback HTTP, against xmllint parsing the same reply text. The server holds the reply ready, so that sending it
// costs almost nothing.

#include "bench/support/measure.h"
#include "bench/support/patients.h"
#include "platform/data/recordset.h"
#include "platform/system/files.h"
#include "xmlclient/data_client.h"

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

using namespace qpx;

namespace {

constexpr int times = 5;

/// The reply of a search, as the server writes it.
std::string reply()
{
    xmlclient::XMLDataClient reply;
    reply.ClassName = "Patients";
    reply.MethodName = "Search";
    reply.ReturnValue = bench::patients();
    return reply.QPXXMLDOM()->xml();
}

constexpr auto page = R"(
const exec = new ActiveXObject("QPXXMLClient.QPXExecute");
exec.Document = document;
exec.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
const patients = exec.QPXEXEC("Patients", "Search");
if (patients.RecordCount !== 100000 || patients.Fields("City").Value !== "Springfield")
    throw new Error("The call did not bring the patients");
)";

/// In a process of its own, so that the memory it takes counts for no side.
void writeReply(const std::filesystem::path& file)
{
    bench::measure([&] {
        system::replaceFile(file, reply());
        return 0.0;
    });
}

/// Answers every request on every connection with the reply, until the benchmark ends.
[[noreturn]] void serve(int listener, const std::filesystem::path& file)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::string body = system::readFile(file);
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
        body;
    for (int connection; (connection = ::accept(listener, nullptr, nullptr)) >= 0; ::close(connection)) {
        std::string request;
        char buffer[65536];
        for (ssize_t count; (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            request.append(buffer, count);
            const std::size_t head = request.find("\r\n\r\n");
            if (head == std::string::npos)
                continue;
            const std::size_t length = request.find("Content-Length: ");
            const std::size_t size = head + 4 + (length < head ? std::stoul(request.substr(length + 16)) : 0);
            if (request.size() < size)
                continue;
            request.erase(0, size);
            if (::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()))
                break;
        }
    }
    ::_exit(0);
}

class Server {
public:
    explicit Server(const std::filesystem::path& file)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(listener, generic, size) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
            ::getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("Cannot listen on the loopback");
        port_ = ntohs(address.sin_port);
        std::fflush(stdout);
        if ((pid_ = ::fork()) == 0)
            serve(listener, file);
        ::close(listener);
        if (pid_ < 0)
            throw std::runtime_error("Cannot start the server");
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server()
    {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

std::filesystem::path buildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / ("call-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "profile");
    const auto replyFile = folder / "reply.xml";
    writeReply(replyFile);
    system::replaceFile(folder / "page.js", page);

    const Server server(replyFile);
    const auto [ours, xmllint] = bench::measurePrograms({(buildFolder() / "bin/qpx-host").string(), "--headless",
                                                         "--profile", (folder / "profile").string(), "--connect-to",
                                                         server.address(), (folder / "page.js").string()},
                                                        {"xmllint", "--noout", replyFile.string()}, times);
    bench::reportRatio("A page's first call for 100,000 rows of 13 columns: time", ours.seconds, xmllint.seconds, "s",
                       1.25);
    bench::reportRatio("A page's first call for 100,000 rows of 13 columns: memory", ours.megabytes, xmllint.megabytes,
                       "MB", 1.4);

    std::filesystem::remove_all(folder);
    return bench::exitStatus();
}
