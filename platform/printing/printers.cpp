/*
 * Merges the file printers from the settings with the CUPS queues into one list of names, and
 * finds the default printer and loosely typed names in it. The list is built anew for each
 * question, so a printer may come or go between two calls. The collection for automation asks the
 * same functions.
 */
#include "platform/printing/printers.h"

#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/printing/device.h"
#include "platform/system/settings.h"

#include <algorithm>

namespace qpx::printing {
namespace {

class InstalledPrinter : public Object {
public:
    explicit InstalledPrinter(std::string name) : DeviceName(std::move(name)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<InstalledPrinter>("Printer").get("DeviceName", &InstalledPrinter::DeviceName);
        return info;
    }

    std::string DeviceName;
};

class Printers : public Object {
public:
    const TypeInfo& type() const override
    {
        static const auto info = describe<Printers>("Printers")
                                     .get("Count", &Printers::Count)
                                     .get("Item", &Printers::Item, {"Index"})
                                     .byDefault("Item");
        return info;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(printerNames().size()); }

    ObjectPtr Item(std::int32_t index) const
    {
        // Indexes run from 0. The list is read again here, so an index taken from an earlier Count
        // may have gone out of range.
        const auto names = printerNames();
        if (index < 0 || index >= std::ssize(names))
            throw Error(ErrorCode::SubscriptOutOfRange);
        return std::make_shared<InstalledPrinter>(names[index]);
    }
};

} // namespace

std::vector<std::string> printerNames()
{
    // File printers come first, and a queue with the same name as an entry already listed is left
    // out.
    auto names = system::settings().filePrinters;
    for (auto& queue : cupsQueues()) {
        if (std::ranges::find(names, queue.name) == names.end())
            names.push_back(std::move(queue.name));
    }
    return names;
}

std::optional<std::string> defaultPrinterName()
{
    const auto names = printerNames();
    if (names.empty())
        return std::nullopt;
    // The default from the settings counts only while a printer of exactly that name is listed.
    // After it come the default queue of CUPS and then the first name, which exists because the
    // list is not empty.
    if (const auto chosen = system::settings().defaultPrinter; chosen && std::ranges::count(names, *chosen) > 0)
        return chosen;
    for (const auto& queue : cupsQueues()) {
        if (queue.isDefault)
            return queue.name;
    }
    return names.front();
}

std::optional<std::string> firstPrinterLike(std::string_view name)
{
    for (const auto& candidate : printerNames()) {
        // "laser " finds "Laser"; if several names match, the first in the list wins.
        if (text::equalsIgnoringCase(text::trim(candidate), text::trim(name)))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> findPrinter(std::string_view name)
{
    // The exact name goes first, so that with both "Laser" and "LASER" listed, "LASER" finds
    // itself and not the earlier "Laser".
    return std::ranges::count(printerNames(), name) > 0 ? std::string(name) : firstPrinterLike(name);
}

ObjectPtr printerCollection()
{
    // One shared object is enough, as the collection holds no state of its own.
    static const auto collection = std::make_shared<Printers>();
    return collection;
}

} // namespace qpx::printing
