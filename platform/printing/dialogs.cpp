/*
 * Runs the two modal printer dialogs and writes their answers into the caller's job settings. The
 * shared base fills the printer row in its constructor, each derived constructor adds its own
 * rows, and ask() then adds the buttons and shows the form. OK and takeAnswer() both pass through
 * confirm(), where check() decides whether the dialog may close. Only then does ask() let store()
 * change the settings.
 */
#include "platform/printing/dialogs.h"

#include "platform/automation/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/printing/device.h"
#include "platform/printing/printers.h"

#include <algorithm>

namespace qpx::printing {
namespace {

using forms::Twips;

constexpr Twips dialogWidth = 6000;
constexpr Twips rowPitch = 480;
constexpr Twips fieldLeft = 1380;
constexpr Twips fieldWidth = 4440;

// Rows count from 0 and start 180 twips from the top, so row 2 has its top at 180 + 2 * 480 =
// 1140.
constexpr forms::Rect fieldAt(int row, Twips width = fieldWidth, Twips left = fieldLeft)
{
    return {left, 180 + row * rowPitch, width, 330};
}

/// What the two dialogs share: the list of printers in the first row, and the buttons below the last.
class PrinterDialog : public forms::Form {
public:
    bool ask(JobSettings& settings)
    {
        // The right edge falls at 6000 - 1380 + 1200 = 5820, in line with the fields, which end at
        // 1380 + 4440. Each call adds the buttons anew, so a dialog object is asked once.
        const forms::Rect cancelPlace{dialogWidth - 1380, height() - 555, 1200, 375};
        auto& cmdOK = add<forms::Button>("cmdOK", cancelPlace.movedBy(-1320, 0), "OK", forms::ButtonRole::Default);
        auto& cmdCancel = add<forms::Button>("cmdCancel", cancelPlace, "Cancel", forms::ButtonRole::Cancel);
        cmdOK.Click.connect([this] { confirm(); });
        cmdCancel.Click.connect([this] { hide(); });

        showModal();
        if (confirmed_) {
            settings.deviceName = cmbPrinter.text();
            store(settings);
        }
        return confirmed_;
    }

protected:
    // An empty or unknown device name falls back to the default printer. With no printer at all
    // openDevice() throws here, before anything is shown.
    PrinterDialog(const std::string& caption, int rows, const JobSettings& settings)
        : Form(caption, {dialogWidth, 840 + rows * rowPitch}),
          cmbPrinter(add<forms::ComboBox>("cmbPrinter", fieldAt(0), printerNames()))
    {
        addCaption(0, "lblPrinter", "Printer:");
        // A template may name a printer that only its author had.
        if (!choosePrinter(settings.deviceName))
            choosePrinter(openDevice({})->name());
    }

    void addCaption(int row, std::string name, const std::string& caption)
    {
        add<forms::Label>(std::move(name), {180, fieldAt(row).top + 60, 1140, 240}, caption);
    }

    /// Tells the user what is wrong with the entries, if anything.
    virtual bool check() { return true; }
    virtual void store(JobSettings& settings) const = 0;

private:
    forms::DialogKind dialogKind() const override { return forms::DialogKind::Print; }

    // Picks the printer and then goes the same way as OK, so check() still applies.
    void takeAnswer(const std::string& printerName) override
    {
        if (!choosePrinter(printerName))
            throw Error(ErrorCode::PrinterError, "The dialog offers no printer \"" + printerName + "\"");
        confirm();
    }

    bool choosePrinter(const std::string& name)
    {
        const auto& names = cmbPrinter.items();
        // The empty result of findPrinter() equals no string, so the search then runs to the end
        // and the selection stays as it was.
        const auto printer = std::ranges::find(names, findPrinter(name));
        if (printer != names.end())
            cmbPrinter.setListIndex(static_cast<int>(printer - names.begin()));
        return printer != names.end();
    }

    void confirm()
    {
        // A failed check leaves the flag false and the form open, so the user can correct the
        // entry and press OK again.
        confirmed_ = check();
        if (confirmed_)
            hide();
    }

    forms::ComboBox& cmbPrinter;
    bool confirmed_ = false;
};

class PrintDialog : public PrinterDialog {
public:
    explicit PrintDialog(const JobSettings& settings) : PrinterDialog("Print", 2, settings)
    {
        addCaption(1, "lblCopies", "Copies:");
        // Four characters put the upper limit at 9999, so check() only has to refuse what is below
        // 1.
        txtCopies.setMaxLength(4);
        txtCopies.setText(std::to_string(std::max(1, settings.copies)));
    }

private:
    std::int32_t copies() const
    {
        const auto typed = text::trim(txtCopies.text());
        // Anything but digits, such as "-1" or "2x", becomes 0, which check() refuses.
        return text::isDigits(typed) ? toLong(typed) : 0;
    }

    bool check() override
    {
        if (copies() > 0)
            return true;
        forms::showMessage("Enter a number of copies from 1 to 9999.", caption(), forms::Icon::Exclamation);
        txtCopies.setFocus();
        return false;
    }

    void store(JobSettings& settings) const override { settings.copies = copies(); }

    // Created after the base constructor and before this class's constructor body, which already
    // fills it.
    forms::TextBox& txtCopies = add<forms::TextBox>("txtCopies", fieldAt(1, 900));
};

class SetupDialog : public PrinterDialog {
public:
    explicit SetupDialog(const JobSettings& settings) : PrinterDialog("Print Setup", 3, settings)
    {
        addCaption(1, "lblPaper", "Paper:");
        // The list must keep the order of standardPapers(), because store() looks the size up
        // again by the chosen index.
        for (const auto& paper : standardPapers()) {
            cmbPaper.addItem(std::string(paper.name));
            if (paper.size == settings.paper)
                cmbPaper.setListIndex(cmbPaper.listCount() - 1);
        }
        addCaption(2, "lblOrientation", "Orientation:");
        (settings.orientation == Orientation::Landscape ? optLandscape : optPortrait).choose();
    }

private:
    void store(JobSettings& settings) const override
    {
        // A sheet of no standard size matches no entry, and unless the user picks a paper its own
        // size is kept.
        if (cmbPaper.listIndex() != forms::ComboBox::noItem)
            settings.paper = standardPapers()[cmbPaper.listIndex()].size;
        settings.orientation = optLandscape.value() ? Orientation::Landscape : Orientation::Portrait;
    }

    forms::ComboBox& cmbPaper = add<forms::ComboBox>("cmbPaper", fieldAt(1));
    forms::OptionButton& optPortrait = add<forms::OptionButton>("optPortrait", fieldAt(2, 1320), "Portrait");
    forms::OptionButton& optLandscape =
        add<forms::OptionButton>("optLandscape", fieldAt(2, 1440, fieldLeft + 1440), "Landscape");
};

} // namespace

bool showPrintDialog(JobSettings& settings)
{
    return std::make_shared<PrintDialog>(settings)->ask(settings);
}

bool showSetupDialog(JobSettings& settings)
{
    return std::make_shared<SetupDialog>(settings)->ask(settings);
}

} // namespace qpx::printing
