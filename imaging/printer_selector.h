#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/printing/printer.h"

namespace qpx::imaging {

/// The user has clicked "Set as default", and PrintPages has yet to act on it. There is one for the whole library.
inline bool setAsDefaultRequested = false;

/// Whether the printer is one that writes files, going by its name.
bool isDocumentWriter(const printing::Printer& printer);

/// Asks where and how to print page images. Printing makes the chosen printer the current one and orients it.
class PrinterSelector : public forms::Form {
public:
    static constexpr std::string_view printCommand = "print";

    PrinterSelector();

    /// "print", "cancel", or the empty text if the form was closed.
    const std::string& GetCommandChosen() const { return commandChosen_; }
    std::int16_t GetCopies() const { return toInteger(txtCopies.text()); }
    /// What the user typed if it is a number, and otherwise the empty text.
    std::string GetFromPage() const;
    std::string GetToPage() const;
    bool FitToPage() const { return Check1.value() != forms::CheckState::Unchecked; }
    /// "0" or "1".
    std::string GetFitToPage() const;
    void SetFitToPage(const Variant& checked);

private:
    void addCaptions();
    void Form_Load();
    void cmdPrint_Click();
    void cmdCancel_Click();

    /// The full name behind each entry of the list, whose short names may repeat.
    std::vector<std::string> deviceNames_;
    std::string commandChosen_;

    forms::ListBox& LBPrinters = add<forms::ListBox>("LBPrinters", {180, 180, 5400, 1680});
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", {180, 1980, 5400, 2280}, "Print Options");
    forms::TextBox& from = Frame1.add<forms::TextBox>("from", {1500, 390, 840, 330});
    forms::TextBox& topage = Frame1.add<forms::TextBox>("topage", {2940, 390, 840, 330});
    forms::TextBox& txtCopies = Frame1.add<forms::TextBox>("txtCopies", {1500, 840, 840, 330}, "1");
    forms::OptionButton& optPortrait =
        Frame1.add<forms::OptionButton>("optPortrait", {1500, 1290, 1320, 330}, "Portrait");
    forms::OptionButton& optLandscape =
        Frame1.add<forms::OptionButton>("optLandscape", {2940, 1290, 1500, 330}, "Landscape");
    forms::CheckBox& Check1 = Frame1.add<forms::CheckBox>("Check1", {1500, 1740, 330, 330});
    forms::Button& cmdPrint =
        add<forms::Button>("cmdPrint", {3060, 4410, 1200, 375}, "Print", forms::ButtonRole::Default);
    forms::Button& cmdCancel =
        add<forms::Button>("cmdCancel", {4380, 4410, 1200, 375}, "Cancel", forms::ButtonRole::Cancel);
};

} // namespace qpx::imaging
