#pragma once

#include "platform/data/recordset.h"

namespace qpx::labelmaker {

/// Prints patient labels, lists the session's printers and draws simple printouts on the current printer.
/// The members that return a Variant without saying what it holds return Empty.
class LabelMaker : public Object {
public:
    static constexpr auto progId = "QPXLabelMaker.LabelMaker";

    const TypeInfo& type() const override;

    // label_job.cpp
    /// Prints the labels that the server makes of the request. False if it sends none. If the printer is missing, the
    /// result is still True and the document's `DLLPrinterError` is called.
    bool PrintLabelsFromXML(const Variant& request, const Variant& printerName, const ObjectPtr& document);
    /// False if the printer is missing, which the user and the server are told.
    bool PrintLabels(const data::RecordsetPtr& rows, const Variant& printerName);

    // printers.cpp
    /// The session's printers. Slot 0 is kept for the default printer. The Integer 0 if there are no printers at all.
    Variant GetPrinterList();
    /// Makes the default printer the current one and returns its name. The Integer 0 if there are no printers.
    Variant GetDefaultPrinterName();
    /// An Integer: 1 for portrait and 2 for landscape.
    Variant GetPrinterOrientation();
    ObjectPtr GetPrinterCollection();
    /// A name that no printer has changes nothing.
    Variant SetPrinterObject(const Variant& printerName);
    std::int32_t GetTSSessionID();

    // drawing.cpp
    Variant EndDoc();
    Variant PrintLine(const Variant& output);
    Variant IncrementCurrentX(const Variant& distance);
    Variant IncrementCurrentY(const Variant& distance);
    Variant ScaleMode(const Variant& mode);
    Variant Font(const Variant& name);
    Variant FontSize(std::int16_t points);
    Variant PageBreak();
    /// The current printer itself.
    Variant getPrintobj();
    Variant DrawLine(const Variant& x1, const Variant& y1, const Variant& x2, const Variant& y2);
    Variant DrawBox(const Variant& x1, const Variant& y1, const Variant& x2, const Variant& y2);
    Variant DrawCircle(const Variant& x, const Variant& y, const Variant& radius);
    Variant PrintImage(const Variant& picture, std::int16_t top, std::int16_t left);
    Variant Printsomething();
};

} // namespace qpx::labelmaker
