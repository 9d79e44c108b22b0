#include "tests/support/stand_in_server.h"

#include "platform/http/page.h"
#include "platform/system/profile.h"
#include "tests/support/paths.h"
#include "tests/support/profile.h"

#include <cstdlib>
#include <stdexcept>

namespace qpx::test {

namespace {

std::string outputOf(const std::vector<std::string>& command)
{
    const Finished finished = runProgram(command);
    if (finished.status != 0)
        throw std::runtime_error(command.front() + " failed: " + finished.output);
    return finished.output;
}

} // namespace

// process_ is declared before address_, so the server is already running when its first line is
// awaited.
StandInServer::StandInServer()
    : process_({buildPath("bin/stand-in-server"), system::profileFolder()}), address_(process_.readLine())
{
    if (!address_.starts_with("127.0.0.1:"))
        throw std::runtime_error("The stand-in server did not start: " + address_);
    http::page().setUrl(http::Url::parse(pageUrl));
    http::page().setConnectTo(address_);
}

StandInServer::~StandInServer()
{
    // The page is shared by the whole process and would otherwise still lead later tests to this
    // address.
    http::page() = {};
}

std::vector<std::string> StandInServer::hostOptions(const std::vector<std::string>& further) const
{
    std::vector<std::string> options{"--url", pageUrl, "--connect-to", address_};
    options.insert(options.end(), further.begin(), further.end());
    return options;
}

std::string StandInServer::sql(const std::string& statements) const
{
    // The empty init file keeps a user's own sqlite3 settings from changing the output.
    return outputOf(
        {"sqlite3", "-init", "/dev/null", "-batch", profilePath("standins/server/clinic.sqlite"), statements});
}

void makeDemoProfile()
{
    outputOf({sourcePath("standins/make-profile"), system::profileFolder(), buildPath("")});
    ::setenv("SANE_CONFIG_DIR", (system::profileFolder() / "sane").c_str(), 1);
}

} // namespace qpx::test
