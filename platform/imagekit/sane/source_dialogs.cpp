/*
 * Builds both dialogs on Question, whose ask adds the buttons, shows the form and tells whether it
 * was confirmed. The source dialog only returns a pointer into the caller's list. The settings
 * dialog works on the open Source itself: a click in a list sends all three choices to the
 * scanner, then the lists are filled again from what it now offers.
 */
#include "platform/imagekit/sane/source_dialogs.h"

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"

#include <cstdlib>

namespace qpx::imagekit::sane {
namespace {

constexpr forms::Twips dialogWidth = 5700;

/// A form with a button that confirms it, and Cancel.
class Question : public forms::Form {
public:
    Question(const std::string& caption, forms::Twips height) : Form(caption, {dialogWidth, height}) {}

    bool ask(std::string buttonName, const std::string& buttonCaption)
    {
        // Cancel starts at 5700 - 1380 = 4320 and is 1200 wide, which leaves 180 at the right. The
        // confirming button starts at 3000, with a gap of 120 between them.
        const forms::Rect last{dialogWidth - 1380, height() - 555, 1200, 375};
        add<forms::Button>(std::move(buttonName), last.movedBy(-1320, 0), buttonCaption, forms::ButtonRole::Default)
            .Click.connect([this] { confirm(); });
        add<forms::Button>("cmdCancel", last, "Cancel", forms::ButtonRole::Cancel).Click.connect([this] { hide(); });
        showModal();
        // Only confirm sets this, so a form that goes away in another manner counts as cancelled.
        return confirmed_;
    }

    void confirm()
    {
        confirmed_ = true;
        hide();
    }

private:
    bool confirmed_ = false;
};

/// Every choice goes to the scanner at once, because it may change what the scanner offers for the others.
class SettingsDialog : public Question {
public:
    SettingsDialog(Source& source, const std::string& title) : Question("Scan", 2700), source_(source)
    {
        add<forms::Label>("lblScanner", {180, 180, dialogWidth - 360, 240}, title);
        // The three lists exist by now, since their member initialisers call addRow before this
        // body runs.
        showSettings();
    }

private:
    forms::ComboBox& addRow(int row, const std::string& name, const std::string& caption)
    {
        // Rows are 480 apart, so rows 0, 1 and 2 start at 600, 1080 and 1560.
        const forms::Twips top = 600 + row * 480;
        add<forms::Label>("lbl" + name, {180, top + 60, 1800, 240}, caption);
        auto& list = add<forms::ComboBox>("cmb" + name, {2040, top, dialogWidth - 2220, 330});
        list.Click.connect([this] { applyChoice(); });
        return list;
    }

    static void fill(forms::ComboBox& list, const std::vector<std::string>& choices, const std::string& current)
    {
        list.clear();
        for (const std::string& choice : choices) {
            list.addItem(choice);
            // The item just added is the last one. If the current value is not among the choices,
            // no item is selected here.
            if (choice == current)
                list.setListIndex(list.listCount() - 1);
        }
        // With one choice or none there is nothing to pick, so the list is disabled.
        list.setEnabled(choices.size() > 1);
    }

    void showSettings()
    {
        std::vector<std::string> resolutions;
        for (const int dotsPerInch : source_.resolutions())
            resolutions.push_back(std::to_string(dotsPerInch));

        const ScanSettings settings = source_.settings();
        // Selecting an item from code may raise Click as well. Without this flag, applyChoice
        // would send half-filled lists to the scanner and start filling them again.
        filling_ = true;
        fill(cmbPaperSource, source_.paperSources(), settings.paperSource);
        fill(cmbMode, source_.modes(), settings.mode);
        fill(cmbResolution, resolutions, std::to_string(settings.dotsPerInch));
        filling_ = false;
    }

    void applyChoice()
    {
        if (filling_)
            return;
        // An empty resolution list gives 0 from atoi, which apply takes as no change.
        source_.apply({cmbMode.text(), std::atoi(cmbResolution.text().c_str()), cmbPaperSource.text()});
        showSettings();
    }

    Source& source_;
    bool filling_ = false;
    forms::ComboBox& cmbPaperSource = addRow(0, "PaperSource", "Paper source:");
    forms::ComboBox& cmbMode = addRow(1, "Mode", "Mode:");
    forms::ComboBox& cmbResolution = addRow(2, "Resolution", "Resolution (dpi):");
};

} // namespace

const SourceInfo* askForSource(const std::vector<SourceInfo>& sources, const SourceInfo& current)
{
    const auto dialog = std::make_shared<Question>("Select Source", 2700);
    dialog->add<forms::Label>("lblSources", {180, 150, 3000, 240}, "Sources:");
    auto& lstSources = dialog->add<forms::ListBox>("lstSources", {180, 435, dialogWidth - 360, 1530});
    for (const auto& source : sources) {
        lstSources.addItem(source.title);
        if (source.name == current.name)
            lstSources.setListIndex(lstSources.listCount() - 1);
    }
    // The handler borrows the local pointer, which outlives the modal ask below.
    lstSources.DblClick.connect([&] { dialog->confirm(); });

    // Confirming with nothing selected counts as cancelling. Items were added in the order of
    // `sources`, so the list index is also the index there, and the result is valid only as long
    // as that vector.
    const bool chosen = dialog->ask("cmdSelect", "Select") && lstSources.listIndex() != forms::ListBox::noItem;
    return chosen ? &sources[lstSources.listIndex()] : nullptr;
}

bool askForSettings(Source& source, const std::string& title)
{
    // Choices have already reached the scanner when the dialog closes, so a false result does not
    // mean that `source` is unchanged.
    return std::make_shared<SettingsDialog>(source, title)->ask("cmdScan", "Scan");
}

} // namespace qpx::imagekit::sane
