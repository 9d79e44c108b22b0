// What a user waits for when a page opens, and what a page costs that reads what it brought: a fresh host runs a page
// whose one call brings 100,000 rows of 13 columns over loopback HTTP, against xmllint parsing the same reply text.
// The server holds the reply ready, so that sending it costs almost nothing.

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
#include <map>
#include <optional>
#include <stdexcept>

using namespace qpx;

namespace {

// Each command line runs this often, and its lowest time and lowest memory count, so that one
// disturbed run does not decide a figure.
constexpr int times = 5;

/// The reply of a search, as the server writes it.
std::string reply(std::int32_t rows)
{
    xmlclient::XMLDataClient reply;
    reply.ClassName = "Patients";
    reply.MethodName = "Search";
    reply.ReturnValue = bench::patients(rows);
    return reply.QPXXMLDOM()->xml();
}

// Uses the constant rows that Reply::host writes ahead of it, and leaves patients, names and read
// for the reading that follows. A wrong count or a wrong city in the first row throws before
// anything is read.
constexpr auto call = R"(
const exec = new ActiveXObject("QPXXMLClient.QPXExecute");
exec.Document = document;
exec.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
const patients = exec.QPXEXEC("Patients", "Search");
if (patients.RecordCount !== rows || patients.Fields("City").Value !== "Springfield")
    throw new Error("The call did not bring the patients");
const names = [];
for (let i = 0; i < patients.Fields.Count; ++i)
    names.push(patients.Fields(i).Name);
let read = 0;
)";

/// What the page does after its call, or instead of one.
const std::map<std::string, std::string> readings = {
    {"call", ""},
    // As pages have always read their rows.
    {"usual", R"(
while (!patients.EOF) {
    for (const name of names) {
        if (patients.Fields(name).Value !== undefined)
            ++read;
    }
    patients.MoveNext();
}
if (read !== rows * names.length)
    throw new Error("The page did not read every value");
)"},
    {"once", R"(
const fields = names.map(name => patients.Fields(name));
while (!patients.EOF) {
    for (const field of fields) {
        if (field.Value !== undefined)
            ++read;
    }
    patients.MoveNext();
}
if (read !== rows * names.length)
    throw new Error("The page did not read every value");
)"},
};

/// A walk over the reply's own tree, node by node.
constexpr auto walk = R"(
const reply = new ActiveXObject("MSXML2.DOMDocument");
if (!reply.load(file))
    throw new Error(reply.parseError.reason);
const found = reply.selectNodes("//*[local-name() = 'row']");
let read = 0;
for (let i = 0; i < found.length; ++i) {
    if (found.item(i).getAttribute("City") === "Springfield")
        ++read;
}
if (read !== rows)
    throw new Error("The page did not read every row");
)";

/// In a process of its own, so that the memory it takes counts for no side.
void writeReply(const std::filesystem::path& file, std::int32_t rows)
{
    // Each trial forks, so the file is written three times with the same content. The zero only
    // fills the place of the seconds, and the Cost is dropped.
    bench::measure([&] {
        system::replaceFile(file, reply(rows));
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
    // Connections are served one after another: the next accept waits until this client closes or
    // a transfer fails. The loop's step closes the connection, also after the break below.
    for (int connection; (connection = ::accept(listener, nullptr, nullptr)) >= 0; ::close(connection)) {
        std::string request;
        char buffer[65536];
        for (ssize_t count; (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            request.append(buffer, count);
            const std::size_t head = request.find("\r\n\r\n");
            if (head == std::string::npos)
                continue;
            const std::size_t length = request.find("Content-Length: ");
            // The 16 skips the header's name, colon and space. With the head ending at 180 and a
            // length of 900, the request is whole at 180 + 4 + 900 = 1,084 bytes. Without the
            // header, find gives npos, which is never less than head, so the body counts as empty;
            // a match inside the body is passed over in the same way.
            const std::size_t size = head + 4 + (length < head ? std::stoul(request.substr(length + 16)) : 0);
            if (request.size() < size)
                continue;
            request.erase(0, size);
            // MSG_NOSIGNAL turns a client that has gone into a failed send; the default SIGPIPE
            // would end the server.
            if (::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()))
                break;
        }
    }
    ::_exit(0);
}

// Owns the child process that serves one file. The socket already listens when the constructor
// returns, so a client may connect at once, even before the child has read the file.
class Server {
public:
    explicit Server(const std::filesystem::path& file)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, so the system picks a free one and several servers can run side by
        // side; getsockname then tells which.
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
        // A constructor that throws runs no destructor, so kill never gets the pid -1, which would
        // signal every process that this user may signal.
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

// The benchmark must lie one folder below the build folder: /build/bench/call gives /build,
// wherever it is started from.
std::filesystem::path buildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// A page and its server, for one size of reply.
class Reply {
public:
    // The order matters: the folder must exist before the file is written, and the file must be
    // complete before the server starts, as the child reads it once and never again.
    Reply(const std::filesystem::path& folder, std::int32_t rows)
        : folder_(folder / std::to_string(rows)), file_(folder_ / "reply.xml"), rows_(rows)
    {
        std::filesystem::create_directories(folder_ / "profile");
        writeReply(file_, rows);
        server_.emplace(file_);
    }

    // Writes the page for one reading and gives the command that runs it. The walk gets only the
    // constants, as it loads the file itself and makes no call; an unknown name throws from at.
    std::vector<std::string> host(const std::string& reading) const
    {
        const auto page = folder_ / (reading + ".js");
        const std::string constants =
            "const rows = " + std::to_string(rows_) + ";\nconst file = \"" + file_.string() + "\";\n";
        system::replaceFile(page, constants + (reading == "walk" ? walk : call + readings.at(reading)));
        return {(buildFolder() / "bin/qpx-host").string(),
                "--headless",
                "--profile",
                (folder_ / "profile").string(),
                "--connect-to",
                server_->address(),
                page.string()};
    }

    std::vector<std::string> xmllint() const { return {"xmllint", "--noout", file_.string()}; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::int32_t rows_;
    // Optional because the server can start only after the constructor's body has written the
    // file.
    std::optional<Server> server_;
};

} // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / ("call-bench-" + std::to_string(getpid()));
    {
        // The inner block stops both servers before their folder is removed.
        const Reply few(folder, bench::patientCount / 10);
        const Reply many(folder, bench::patientCount);
        // Indexes into cost, so the names must keep the order of the commands below.
        enum { XmlLint, FirstCall, Usual, Once, FewUsual, Walk, FewWalk };
        const std::vector<bench::Cost> cost = bench::measurePrograms(
            {many.xmllint(), many.host("call"), many.host("usual"), many.host("once"), few.host("usual"),
             many.host("walk"), few.host("walk")},
            times);

        const std::string rows = "100,000 rows of 13 columns";
        bench::reportRatio("A page's first call for " + rows + ": time", cost[FirstCall].seconds,
                           cost[XmlLint].seconds, "s", 1.25);
        bench::reportRatio("A page's first call for " + rows + ": memory", cost[FirstCall].megabytes,
                           cost[XmlLint].megabytes, "MB", 1.4);
        // Ten times the rows should take about ten times as long; 11 leaves a tenth for what grows
        // faster.
        bench::reportRatio("Reading every value, against 10,000 rows: time", cost[Usual].seconds,
                           cost[FewUsual].seconds, "s", 11);
        bench::reportRatio("Reading every value, against xmllint: memory", cost[Usual].megabytes,
                           cost[XmlLint].megabytes, "MB", 1.4);
        bench::reportRatio("Reading every value, against Fields taken once: time", cost[Usual].seconds,
                           cost[Once].seconds, "s", 1.5);
        bench::reportRatio("The call and reading every value, against xmllint: time", cost[Usual].seconds,
                           cost[XmlLint].seconds, "s", 5);
        bench::reportRatio("Walking 100,000 elements, against 10,000: time", cost[Walk].seconds, cost[FewWalk].seconds,
                           "s", 11);
    }
    std::filesystem::remove_all(folder);
    return bench::exitStatus();
}
