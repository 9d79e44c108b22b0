/*
 * Runs one page from the command line, or prints the description of one class as JSON. Control
 * goes from main through run, which checks the options, sets up the page address and loads the
 * classes, and then to runPage or describeAsJson. A bad command line travels as UsageError and
 * other failures as any exception; main turns both into a message and an exit status.
 */
#include "host/class_description.h"
#include "host/furniture.h"
#include "host/options.h"
#include "host/page.h"
#include "host/simulated_user.h"
#include "platform/automation/classes.h"
#include "platform/automation/text.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/http/page.h"
#include "platform/runtime/classes.h"
#include "platform/system/profile.h"
#include "platform/system/settings.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cstdlib>
#include <iostream>

namespace qpx::host {

namespace {

enum ExitStatus { Success = 0, UncaughtError = 1, BadUsage = 2 };

void setUpPageAddress(const Options& options)
{
    try {
        if (options.url)
            http::page().setUrl(http::Url::parse(*options.url));
        if (options.connectTo)
            http::page().setConnectTo(*options.connectTo);
        // "a=1; b=2" is set as two cookies, "a=1" and "b=2".
        for (const std::string& cookie : text::split(options.cookie.value_or(""), ";"))
            http::page().setCookie(text::trim(cookie));
    } catch (const Error& error) {
        // A malformed address is the caller's mistake, so it ends with the usage text and status 2
        // rather than 1.
        throw UsageError(error.description());
    }
}

void loadClasses()
{
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    runtime::registerPlatformClasses();
    // For a program in /opt/q/bin this is /opt/q/lib/qpx.
    runtime::loadClassLibraries(programFolder.parent_path() / "lib/qpx");
    for (const std::string& library : system::settings().libraries)
        runtime::loadClassLibrary(library);
}

std::shared_ptr<PageWindow> openWindow(Page& page, const std::string& title)
{
    const auto window = std::make_shared<PageWindow>(title);
    const ObjectPtr parts = page.script().makeRecord({
        {"furniture", std::make_shared<Furniture>(page, window)},
        {"user", std::make_shared<SimulatedUser>(page)},
    });
    // The global has to exist before window.js runs, and the window is shown only after that
    // script has run.
    page.script().defineGlobal("hostWindow", parts);
    page.script().runFile(":/window.js");
    window->show();
    return window;
}

ExitStatus runPage(const Options& options)
{
    const auto page = Page::open();
    // Locals end in reverse order: the dialog handler is reset first, then this function lets go
    // of the window, and the page closes last.
    const auto closing = qScopeGuard([&] { page->close(); });
    const auto window = openWindow(*page, std::filesystem::path(*options.page).stem());
    const auto nobodyAnswers = qScopeGuard([] { forms::setDialogHandler({}); });

    page->include(*options.page);
    if (options.headless)
        page->finishTimeouts();
    else if (!page->script().failed())
        window->waitUntilClosed();
    return page->script().failed() ? UncaughtError : Success;
}

/// Without one, the toolkit would abort the program.
bool hasDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

ExitStatus run(const Options& options)
{
    if (options.page && !std::filesystem::is_regular_file(*options.page))
        throw UsageError("there is no page " + *options.page);
    // Describing a class shows nothing, so it needs no display either.
    const bool headless = options.headless || options.describe;
    if (!headless && !hasDisplay())
        throw UsageError("there is no display to show the page on; give --headless");
    if (options.profile)
        system::useProfile(*options.profile);
    setUpPageAddress(options);

    // This has to outlive the page and its window, which live and end inside runPage.
    const forms::Application application(headless ? forms::Display::Headless : forms::Display::Screen);
    loadClasses();
    if (options.page)
        return runPage(options);

    std::cout << describeAsJson(createObject(*options.describe)->type());
    return Success;
}

} // namespace

} // namespace qpx::host

int main(int argc, char** argv)
{
    using namespace qpx::host;
    // Without TZ the C library looks at the zone's file again whenever it converts a local time, which a page that reads
    // dates does for every one. Naming the file that it would read anyway lets it keep what it read.
    ::setenv("TZ", ":/etc/localtime", 0);
    try {
        return run(Options::parse({argv + 1, argv + argc}));
    } catch (const UsageError& error) {
        // This handler must come before the general one, which would otherwise take usage errors
        // as well and answer them with status 1.
        std::cerr << "qpx-host: " << error.what() << '\n' << usage;
        return BadUsage;
    } catch (...) {
        const auto error = qpx::Error::current();
        std::cerr << "qpx-host: error " << error.number() << ": " << error.description() << '\n';
        return UncaughtError;
    }
}
