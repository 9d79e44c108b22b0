/*
 * Tells clients which printers there are and changes the one that the label library shares. The
 * list comes from the session's printers, while choosing by name or following the default acts on
 * currentPrinter(), and so on every LabelMaker.
 */
#include "platform/printing/printers.h"
#include "common/session_printers.h"
#include "labelmaker/current_printer.h"
#include "labelmaker/label_maker.h"
#include "platform/forms/dialogs.h"

namespace qpx::labelmaker {
namespace {

Variant reportNoPrinters()
{
    forms::showMessage(common::noPrintersMessage("Labels"), "QPXLabelMaker");
    // The explicit type makes the Variant an Integer, which a client can tell from a list or a
    // name.
    return std::int16_t{0};
}

} // namespace

Variant LabelMaker::GetPrinterList()
{
    const auto [defaultPrinter, others, installed] = common::sessionPrinters();
    if (installed == 0)
        return reportNoPrinters();

    // When every printer belongs to another session, pages get an empty slot for each.
    std::vector<Variant> slots(defaultPrinter || !others.empty() ? 1 : installed);
    if (defaultPrinter)
        slots.front() = *defaultPrinter;
    slots.insert(slots.end(), others.begin(), others.end());
    return slots;
}

Variant LabelMaker::GetDefaultPrinterName()
{
    if (printing::printerNames().empty())
        return reportNoPrinters();
    // Has to come before the name is read, or the name would be that of an earlier choice.
    currentPrinter()->followDefault();
    return currentPrinter()->DeviceName();
}

Variant LabelMaker::GetPrinterOrientation()
{
    return toVariant(currentPrinter()->orientation());
}

ObjectPtr LabelMaker::GetPrinterCollection()
{
    return printing::printerCollection();
}

Variant LabelMaker::SetPrinterObject(const Variant& printerName)
{
    if (const auto deviceName = printing::firstPrinterLike(toStringOrEmpty(printerName)))
        currentPrinter()->select(*deviceName);
    return {};
}

std::int32_t LabelMaker::GetTSSessionID()
{
    return common::terminalSession();
}

} // namespace qpx::labelmaker
