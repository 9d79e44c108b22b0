/*
 * Offers scanning as an automation object. StartSession, SelectSource and Acquire run inside
 * attempt, which turns the kit's own errors into a Result or lets them through. SelectSource
 * stores only a device name in the registry; scan looks it up, opens that scanner, applies its
 * last settings and raises PageAcquired page by page. session_ is set by StartSession and cleared
 * by EndSession, and scan also watches it to know when to stop.
 */
#include "platform/imagekit/scanner.h"

#include "platform/automation/describe.h"
#include "platform/imagekit/sane/source.h"
#include "platform/imagekit/sane/source_dialogs.h"
#include "platform/system/registry.h"

#include <algorithm>

namespace qpx::imagekit {
namespace {

constexpr auto hive = system::Hive::CurrentUser;
constexpr std::string_view scanningKey = "Software\\QPX\\Scanning";

/// The scanner that the user chose last, or the first if that one is not there.
const sane::SourceInfo& chosenSource(const sane::Session& session)
{
    const auto& sources = session.sources();
    const auto name = toString(system::readRegistry(hive, scanningKey, "Source"));
    const auto chosen = std::ranges::find(sources, name, &sane::SourceInfo::name);
    // front() needs a list that is not empty, which Session::open ensures. The reference points
    // into the session, so the caller must hold on to that.
    return chosen == sources.end() ? sources.front() : *chosen;
}

std::string keyOf(const sane::SourceInfo& source)
{
    // Each scanner has its own key: a device named "test:0" keeps its settings under
    // Software\QPX\Scanning\test:0.
    return std::string(scanningKey) + "\\" + source.name;
}

sane::ScanSettings lastSettings(const sane::SourceInfo& source)
{
    const auto read = [&](std::string_view name) { return system::readRegistry(hive, keyOf(source), name); };
    // These may no longer fit the scanner. Source::apply skips the values that it does not offer.
    return {toString(read("Mode")), toLong(read("Resolution")), toString(read("PaperSource"))};
}

void keepSettings(const sane::SourceInfo& source, const sane::ScanSettings& settings)
{
    system::writeRegistry(hive, keyOf(source), "Mode", settings.mode);
    system::writeRegistry(hive, keyOf(source), "Resolution", settings.dotsPerInch);
    system::writeRegistry(hive, keyOf(source), "PaperSource", settings.paperSource);
}

} // namespace

const TypeInfo& Scanner::type() const
{
    static const auto info = describe<Scanner>(progId)
                                 .property("RaiseErrors", &Scanner::RaiseErrors)
                                 .property("RaiseEvents", &Scanner::RaiseEvents)
                                 .method("StartSession", &Scanner::StartSession)
                                 .method("SelectSource", &Scanner::SelectSource)
                                 .method("Acquire", &Scanner::Acquire, {"ShowDialog"})
                                 .method("EndSession", &Scanner::EndSession)
                                 .event("PageAcquired", &Scanner::PageAcquired, {"Bitmap"});
    return info;
}

Result Scanner::StartSession()
{
    return attempt([this] { session_ = sane::Session::open(); });
}

Result Scanner::SelectSource()
{
    return attempt([this] {
        const auto open = session();
        // A null pointer means that the user cancelled, and the stored choice stays.
        if (const auto* source = sane::askForSource(open->sources(), chosenSource(*open)))
            system::writeRegistry(hive, scanningKey, "Source", source->name);
    });
}

Result Scanner::Acquire(bool showDialog)
{
    return attempt([&] { scan(showDialog); });
}

void Scanner::EndSession()
{
    session_.reset();
}

Result Scanner::attempt(const std::function<void()>& operation)
{
    // A PageAcquired handler may release the last outside reference to this object while the scan
    // is still running.
    const auto alive = keepAlive();
    try {
        operation();
        return Result::Success;
    } catch (const Error& error) {
        // Errors from another source, such as an event handler, are rethrown even when RaiseErrors
        // is off, because their numbers are not Results.
        if (RaiseErrors || error.source() != sane::failureSource)
            throw;
        return static_cast<Result>(error.number());
    }
}

std::shared_ptr<sane::Session> Scanner::session() const
{
    if (!session_)
        throw sane::failure(Result::NoSession, "No scanning session has been started");
    return session_;
}

void Scanner::scan(bool showDialog)
{
    // This copy keeps the session, and with it `info`, alive when a handler calls EndSession
    // during the scan.
    const auto open = session();
    const sane::SourceInfo& info = chosenSource(*open);
    sane::Source source(open, info.name);
    source.apply(lastSettings(info));
    if (showDialog) {
        if (!sane::askForSettings(source, info.title))
            return;
        // Reads back what the scanner really took. It has to happen before the first nextPage, as
        // a scanner does not answer in the middle of a batch.
        keepSettings(info, source.settings());
    }

    // Tested again before each sheet, so EndSession in a handler ends the loop once that handler
    // returns.
    while (session_) {
        auto image = source.nextPage();
        if (!image)
            return;
        const Raster page(std::move(*image));
        if (RaiseEvents)
            PageAcquired(page.Bitmap());
    }
}

} // namespace qpx::imagekit
