/*
 * Opens the device for a printer name, or for the default printer if the name is empty: a file
 * printer when the settings list it as one, otherwise a CUPS queue.
 */
#include "platform/printing/device.h"

#include "platform/printing/printers.h"
#include "platform/system/settings.h"

#include <algorithm>

namespace qpx::printing {
namespace {

std::string installedName(const std::string& deviceName)
{
    if (deviceName.empty()) {
        if (const auto name = defaultPrinterName())
            return *name;
        throw Error(ErrorCode::PrinterError, "No printer is installed");
    }
    if (const auto name = findPrinter(deviceName))
        return *name;
    throw Error(ErrorCode::PrinterError, "The printer \"" + deviceName + "\" is not installed");
}

} // namespace

std::unique_ptr<Device> openDevice(const std::string& deviceName)
{
    // The name found by the lookup, not the caller's, is compared with filePrinters and used for
    // opening.
    const auto name = installedName(deviceName);
    const bool isFilePrinter = std::ranges::count(system::settings().filePrinters, name) > 0;
    return isFilePrinter ? openFilePrinter(name) : openCupsQueue(name);
}

} // namespace qpx::printing
