/*
 * Builds a wizard's controls from its design and translates between list selections and an
 * Equation. The constructor remembers the lists, the OK button and the preview, and the other
 * methods work through those pointers. A caller fills the lists with offer, then preselects with
 * select or selectFirstItems, shows the form, and afterwards reads Cancelled and choice. Each
 * click in a list runs showSelection, which keeps OK and the preview in step.
 */
#include "reportdesigner/calculated/wizard_form.h"

namespace qpx::reportdesigner {
namespace {

using forms::Alignment;
using forms::ButtonRole;
using forms::ComboBox;

// A list that the wizard lacks reads as empty text.
std::string textOf(const ComboBox* list)
{
    return list ? list->text() : "";
}

void refill(ComboBox* list, const std::vector<std::string>& items)
{
    if (!list)
        return;
    list->clear();
    for (const std::string& item : items)
        list->addItem(item);
}

/// Selects the first item that stands for `wanted`. Without one, the list keeps the selection that it has.
void selectItem(ComboBox* list, const std::string& wanted, std::string (*meaningOf)(std::string_view))
{
    if (!list)
        return;
    const auto& items = list->items();
    // The search compares what meaningOf makes of each item, not the item's own text, since an
    // item may hold more than the recorded value, as "+    Plus" does.
    if (const auto found = std::ranges::find(items, wanted, meaningOf); found != items.end())
        list->setListIndex(static_cast<int>(found - items.begin()));
}

} // namespace

// Delegates so that the design is made once and serves both the size of the base form and the
// parts.
WizardForm::WizardForm(const Calculation& calculation) : WizardForm(calculation, calculation.design()) {}

WizardForm::WizardForm(const Calculation& calculation, const WizardDesign& design)
    : Form(calculation.entry, design.size), calculation_(calculation)
{
    setName(design.name);
    for (const WizardPart& part : design.parts) {
        forms::Control& control = addPart(part);
        control.setFont({.name = part.face, .bold = part.role == Role::Heading || part.role == Role::Preview});
        control.setToolTipText(part.toolTip);
    }
    // A form can be shown again after an earlier OK, so unloading it has to set Cancelled anew.
    Unload.connect([this] { Cancelled = true; });
}

forms::Control& WizardForm::addPart(const WizardPart& part)
{
    switch (part.role) {
    case Role::Text:
    case Role::Heading: return addLabel(part);
    case Role::CentredText: return addLabel(part, Alignment::Centre);
    case Role::RightText: return addLabel(part, Alignment::Right);
    case Role::Preview: return *(preview_ = &addLabel(part));
    case Role::Frame: return add<forms::Shape>(part.name, part.bounds);
    case Role::FirstList: return *(first_ = &addList(part));
    case Role::SecondList: return *(second_ = &addList(part));
    case Role::OperatorList:
        return *(operator_ = &addList(part, {"+    Plus", "-     Minus", "*    Multiply By", "/     Divide By"}));
    // showSelection uses ok_ without a test, so every design needs an Ok part.
    case Role::Ok: return *(ok_ = &addClosingButton(part, ButtonRole::Default));
    case Role::Cancel: return addClosingButton(part, ButtonRole::Cancel);
    case Role::Reset: break;
    }
    auto& reset = add<forms::Button>(part.name, part.bounds, part.text);
    reset.Click.connect([this] { selectFirstItems(); });
    return reset;
}

forms::Label& WizardForm::addLabel(const WizardPart& part, Alignment alignment)
{
    return add<forms::Label>(part.name, part.bounds, part.text, alignment);
}

ComboBox& WizardForm::addList(const WizardPart& part, const std::vector<std::string>& items)
{
    auto& list = add<ComboBox>(part.name, part.bounds, items);
    list.Click.connect([this] { showSelection(); });
    lists_.push_back(&list);
    return list;
}

forms::Button& WizardForm::addClosingButton(const WizardPart& part, ButtonRole role)
{
    auto& button = add<forms::Button>(part.name, part.bounds, part.text, role);
    // The form is hidden and not unloaded, so its selections can still be read once the dialog is
    // over.
    button.Click.connect([this, role] {
        hide();
        Cancelled = role == ButtonRole::Cancel;
    });
    return button;
}

void WizardForm::offer(const Offer& offer)
{
    refill(first_, offer.first);
    refill(second_, offer.second);
    // Unlike the operand lists, the operator list keeps its items, so an earlier selection would
    // survive unless it is cleared here.
    if (operator_ && !calculation_.remembersOperator)
        operator_->setListIndex(ComboBox::noItem);
    showSelection();
}

void WizardForm::selectFirstItems()
{
    for (ComboBox* list : lists_)
        list->setListIndex(0);
}

// Must follow offer, which clears the operand lists. A recorded operand that is no longer offered
// then leaves its list without a selection, and OK stays disabled until the user picks one.
void WizardForm::select(const Equation& recorded)
{
    selectItem(first_, recorded.first, calculation_.operandOf);
    selectItem(second_, recorded.second, calculation_.operandOf);
    selectItem(operator_, recorded.operation, operatorOf);
}

Equation WizardForm::selection() const
{
    return {textOf(first_), operatorOf(textOf(operator_)), textOf(second_)};
}

std::optional<Equation> WizardForm::choice() const
{
    // Only lists that were really added are counted, so a wizard with one list needs one
    // selection.
    if (std::ranges::count(lists_, ComboBox::noItem, &ComboBox::listIndex) > 0)
        return std::nullopt;
    return selection();
}

void WizardForm::showSelection()
{
    ok_->setEnabled(choice().has_value());
    if (preview_) {
        const auto [first, operation, second] = selection();
        preview_->setCaption(first + " " + operation + " " + second);
    }
}

} // namespace qpx::reportdesigner
