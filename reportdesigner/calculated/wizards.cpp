/*
 * Takes calculated fields from a drop or a selection through their wizard to the template. A drop
 * sets a flag and a section name in the workspace's drops; the timer picks up one such request,
 * runs the wizard and adds the field. Selecting an existing field runs the same wizard with its
 * recorded values and then updates it. Forms are kept in the workspace between runs, and
 * wizardRunning keeps the timer from opening a second wizard.
 */
#include "reportdesigner/calculated/wizards.h"

#include "reportdesigner/calculated/dataset_equation.h"
#include "reportdesigner/calculated/percentage.h"
#include "reportdesigner/calculated/template_equation.h"
#include "reportdesigner/calculated/totals.h"
#include "reportdesigner/calculated/wizard_form.h"

namespace qpx::reportdesigner {
namespace {

/// In the order in which requests are served and names are recognised.
constexpr std::array calculations{&percentage, &datasetEquation, &templateEquation, &subtotal, &grandTotal};

// If a name or request matches several kinds, the one listed first wins.
const Calculation* firstCalculation(const auto& test)
{
    const auto found = std::ranges::find_if(calculations, test);
    return found == calculations.end() ? nullptr : *found;
}

/// The timer goes on ticking behind a dialog. While one of these lives, requests wait their turn.
class WizardTurn {
public:
    explicit WizardTurn(Workspace& workspace)
        : running_(workspace.wizardRunning), before_(std::exchange(running_, true))
    {
    }
    // Restores the earlier value instead of false, so that an inner turn does not end an outer
    // one.
    ~WizardTurn() { running_ = before_; }

private:
    // Must be declared before before_, whose initialiser reads and sets the flag through this
    // reference.
    bool& running_;
    bool before_;
};

/// Shows the wizard for a new field, or for `edited`. Returns what the user confirmed.
std::optional<Equation> runWizard(Workspace& workspace, const Calculation& calculation, const std::string& sSection,
                                  const Control* edited)
{
    auto& loaded = workspace.wizards[&calculation];
    if (!loaded)
        loaded = std::make_shared<WizardForm>(calculation);
    // This copy keeps the form alive when its map entry is erased below.
    const auto form = loaded;

    const Offer offer = calculation.offer(workspace, sSection);
    // Comes before the test for an empty offer, so that a kept form does not hold on to operands
    // from an earlier run.
    form->offer(offer);
    if (offer.first.empty()) {
        tellUser(calculation.nothingToOffer);
        return std::nullopt;
    }
    if (edited)
        form->select(calculation.recorded(*edited));
    else
        form->selectFirstItems();

    form->showModal();
    // An unloaded form is not shown again; the next run builds a new one.
    if (!form->loaded())
        workspace.wizards.erase(&calculation);
    return form->Cancelled ? std::nullopt : form->choice();
}

/// The name of the last section that holds the field and may do so, or the empty text.
std::string homeOf(const Report& report, const Calculation& calculation, const std::string& name)
{
    std::string home;
    for (const auto& [section, control] : allControls(report)) {
        // Without a home the type is compared with itself, so any section will do. With one, a
        // control of the same name in another type of section is passed over.
        if (control->Name == name && section->Type == calculation.home.value_or(section->Type))
            home = section->Name;
    }
    return home;
}

} // namespace

const Calculation* calculationOfEntry(std::string_view entry)
{
    return firstCalculation([&](const Calculation* calculation) { return calculation->entry == entry; });
}

const Calculation* calculationOfField(std::string_view name)
{
    return firstCalculation([&](const Calculation* calculation) { return calculation->recognises(name); });
}

void requestWizard(Workspace& workspace, const Calculation& calculation, const Placed& dropped)
{
    // Comes before the test, so an entry dropped in the wrong place disappears too. The Placed
    // still holds the section and control that are read below.
    dropped.remove();
    if (!calculation.fitsIn(*dropped.section))
        return tellUser(calculation.misplaced);
    workspace.drops.notePosition(*dropped.control);
    workspace.drops.*calculation.dropSection = dropped.section->Name;
    workspace.drops.*calculation.requested = true;
}

void tmrWizard_Timer(Workspace& workspace)
{
    Drops& drops = workspace.drops;
    const Calculation* request = firstCalculation([&](const auto* each) { return drops.*each->requested; });
    if (!request || workspace.wizardRunning)
        return;

    const WizardTurn turn(workspace);
    // Cleared before the dialog opens, so a cancelled wizard does not come back on the next tick.
    // Other pending requests keep their flags and are served on later ticks.
    drops.*request->requested = false;
    const std::string sSection = drops.*request->dropSection;
    if (const auto chosen = runWizard(workspace, *request, sSection, nullptr))
        request->add(workspace, sSection, *chosen, toInteger(drops.vDropLeft), toInteger(drops.vDropTop));
}

void ARDesigner_SelectionChange(Workspace& workspace)
{
    const auto selection = workspace.ARDesigner.selection();
    if (workspace.bIsFromFormat || selection.size() != 1)
        return;
    const auto field = std::dynamic_pointer_cast<Control>(selection.front());
    const Calculation* calculation = field ? calculationOfField(field->Name) : nullptr;
    if (!calculation)
        return;

    // Taken before the question, because the timer also ticks behind that dialog.
    const WizardTurn turn(workspace);
    if (!forms::askYesNo(calculation->editPrompt, calculation->editTitle))
        return;
    const std::string sSection = homeOf(workspace.report(), *calculation, field->Name);
    // The result only tells whether the user confirmed; updateFromWizard reads the choice again
    // from the hidden form.
    if (runWizard(workspace, *calculation, sSection, field.get()))
        updateFromWizard(workspace, *calculation, sSection, field->Name);
}

void updateFromWizard(Workspace& workspace, const Calculation& calculation, const std::string& sSection,
                      const std::string& sFieldName)
{
    Section& section = workspace.section(sSection);
    const auto wizard = workspace.wizards.find(&calculation);
    // Uses find because indexing the map would insert an empty entry, whose null form would then
    // be dereferenced.
    const auto chosen = wizard == workspace.wizards.end() ? std::nullopt : wizard->second->choice();
    if (!chosen)
        throw Error(ErrorCode::InvalidCall);
    calculation.update(workspace, section, sFieldName, *chosen);
}

} // namespace qpx::reportdesigner
