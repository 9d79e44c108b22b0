#include "common/session_printers.h"

#include "platform/automation/text.h"
#include "platform/printing/printers.h"
#include "platform/system/settings.h"

namespace qpx::common {
namespace {

/// "session 1" is not in "session 12".
bool containsWholeNumber(std::string_view name, std::string_view wordAndNumber)
{
    for (auto at = name.find(wordAndNumber); at != name.npos; at = name.find(wordAndNumber, at + 1)) {
        const std::string_view rest = name.substr(at + wordAndNumber.size());
        if (rest.empty() || !text::isDigit(rest.front()))
            return true;
    }
    return false;
}

bool isAdmitted(std::string_view name, std::int32_t session)
{
    for (const std::string word : {"session", "redirected"}) {
        if (text::contains(name, word))
            return containsWholeNumber(name, word + " " + std::to_string(session));
    }
    return true;
}

} // namespace

std::int32_t terminalSession()
{
    try {
        return system::settings().terminalSession;
    } catch (const Error&) {
        return -1;
    }
}

SessionPrinters sessionPrinters()
{
    const std::int32_t session = terminalSession();
    const auto defaultName = printing::defaultPrinterName();
    const auto names = printing::printerNames();

    SessionPrinters printers{.installed = names.size()};
    for (const std::string& name : names) {
        if (!isAdmitted(name, session))
            continue;
        if (name == defaultName)
            printers.defaultPrinter = name;
        else
            printers.others.push_back(name);
    }
    return printers;
}

std::string noPrintersMessage(const std::string& documents)
{
    return "There are no printers installed.  Please install a printer before attempting to print " + documents + ".";
}

} // namespace qpx::common
