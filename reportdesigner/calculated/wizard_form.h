#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "reportdesigner/calculated/calculation.h"

namespace qpx::reportdesigner {

/// The form of any of the five wizards. OK stays disabled until every list has a selection.
class WizardForm : public forms::Form {
public:
    explicit WizardForm(const Calculation& calculation);

    /// Refills the operand lists, which then have no selection.
    void offer(const Offer& offer);
    void selectFirstItems();
    /// Selects what an existing field was made from, as far as it is still offered.
    void select(const Equation& recorded);

    /// The selected operand items and the operator, once all are there.
    std::optional<Equation> choice() const;

    bool Cancelled = true;

private:
    WizardForm(const Calculation& calculation, const WizardDesign& design);

    forms::Control& addPart(const WizardPart& part);
    forms::Label& addLabel(const WizardPart& part, forms::Alignment alignment = forms::Alignment::Left);
    forms::ComboBox& addList(const WizardPart& part, const std::vector<std::string>& items = {});
    forms::Button& addClosingButton(const WizardPart& part, forms::ButtonRole role);
    Equation selection() const;
    void showSelection();

    const Calculation& calculation_;
    std::vector<forms::ComboBox*> lists_;
    forms::ComboBox* first_ = nullptr;
    forms::Button* ok_ = nullptr;
    // Not every wizard has these.
    forms::ComboBox* operator_ = nullptr;
    forms::ComboBox* second_ = nullptr;
    forms::Label* preview_ = nullptr;
};

} // namespace qpx::reportdesigner
