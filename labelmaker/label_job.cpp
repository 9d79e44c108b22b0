/*
 * Prints a set of label rows, fetched from the server or handed in by the caller. PrintLabels sets
 * up the shared printer, walks the rows and picks a layout by each row's LabelType. Printers with
 * plain text labels get one row at a time, and the others get a report for each run of rows of one
 * type. The recordset's current row tells the printing functions where to begin.
 */
#include "labelmaker/current_printer.h"
#include "labelmaker/label_maker.h"
#include "labelmaker/report_labels.h"
#include "labelmaker/server.h"
#include "labelmaker/text_labels.h"
#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"
#include "platform/printing/printers.h"

#include <algorithm>

namespace qpx::labelmaker {
namespace {

/// A value of the column `LabelType`, and the two ways of printing it.
struct LabelType {
    // In capitals, because typeOfRow raises the column's value before it looks here: " a1 " finds
    // "A1".
    std::string_view code;
    const ReportLayout* report;
    const TextLayout* text;
};

constexpr std::array labelTypes{
    LabelType{"A0", &AddressLabel, &addressText},
    LabelType{"A1", &FRPAddressLabel, &nextOfKinText},
    LabelType{"C", &ChartLabel, &chartText},
    LabelType{"L", &LabLabel, &labText},
};

/// A null pointer for a type that has no layout.
const LabelType* typeOfRow(const data::Recordset& rows, std::size_t row)
{
    const auto code = text::upper(text::trim(toStringOrEmpty(rows.cell(row, rows.columnIndex("LabelType")))));
    const auto type = std::ranges::find(labelTypes, code, &LabelType::code);
    // Points into the constant table, so it stays valid, and two rows have the same type exactly
    // when their pointers are equal.
    return type == labelTypes.end() ? nullptr : &*type;
}

/// How many rows, from the current one on, have its type.
std::int32_t lengthOfRun(const data::Recordset& rows)
{
    // For the types A0, A0, C the result is 2 at the first row and 1 at the third. Neighbouring
    // rows of unknown type all give null and so form one run.
    const std::size_t first = rows.currentRow();
    const auto rowCount = static_cast<std::size_t>(rows.RecordCount());
    // Starting behind the current row makes the result at least 1, which keeps the loop in
    // PrintLabels moving.
    std::size_t end = first + 1;
    while (end < rowCount && typeOfRow(rows, end) == typeOfRow(rows, first))
        ++end;
    return static_cast<std::int32_t>(end - first);
}

bool SetLabelPrinter(const std::string& printerName)
{
    const auto deviceName = printing::firstPrinterLike(printerName);
    // Leaves before the shared printer is touched, so a wrong name doesn't change the current
    // choice.
    if (!deviceName)
        return false;

    printing::Printer& printer = *currentPrinter();
    printer.select(*deviceName);
    printer.setOrientation(printing::Orientation::Portrait);
    // Comes before the width and height, which are meant in inches.
    printer.setScaleMode(printing::ScaleMode::Inches);
    printer.setWidth(textLabelSize.width);
    printer.setHeight(textLabelSize.height);
    return true;
}

void reportMissingPrinter(const std::string& printerName)
{
    const std::string message = "Network printer not found for labels [" + printerName + "]";
    forms::showMessage("Error: " + message, "Printer is not valid", forms::Icon::Critical);
    LogError(message, {"3", "1006", "1005"});
}

} // namespace

bool LabelMaker::PrintLabelsFromXML(const Variant& request, const Variant& printerName, const ObjectPtr& document)
{
    CreateXMLClient(document);
    const auto rows = GetLabelData(request);
    // A recordset without rows counts as no labels, and no printer is looked for.
    if (!rows || rows->bof() || rows->eof())
        return false;
    if (!PrintLabels(rows, printerName))
        required(document).call("DLLPrinterError");
    return true;
}

bool LabelMaker::PrintLabels(const data::RecordsetPtr& rows, const Variant& printerName)
{
    const std::string name = toStringOrEmpty(printerName);
    if (!SetLabelPrinter(name)) {
        reportMissingPrinter(name);
        return false;
    }

    // These dot-matrix printers are quick only with their own fonts.
    const bool plainText = text::contains(name, "Okidata");
    // Starts at the first row, wherever the caller left the recordset.
    for (required(rows).MoveFirst(); !rows->eof();) {
        // Remembered because printing may move the current row. The next position is worked out
        // from it: a run of 3 that begins at row 2 continues at row 5.
        const std::size_t row = rows->currentRow();
        const LabelType* type = typeOfRow(*rows, row);
        const std::int32_t count = plainText ? 1 : lengthOfRun(*rows);
        // A row of unknown type matches neither branch and is skipped without a message.
        if (type && plainText)
            PrintTextLabel(*type->text, *rows);
        else if (type)
            printReportLabels(*type->report, rows, count, name);
        rows->moveTo(row + count);
    }
    currentPrinter()->EndDoc();
    return true;
}

} // namespace qpx::labelmaker
