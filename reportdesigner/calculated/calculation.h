#pragma once

#include "reportdesigner/calculated/equation.h"
#include "reportdesigner/calculated/wizard_design.h"
#include "reportdesigner/workspace.h"

namespace qpx::reportdesigner {

/// The items of a wizard's operand lists.
struct Offer {
    std::vector<std::string> first;
    std::vector<std::string> second = {};
};

/// One of the five kinds of calculated field: all that wizards.h needs to know to add and edit one.
///
/// What the user chooses travels as an Equation of list items. A kind leaves empty what it has no list for.
struct Calculation {
    /// The pseudo-field that the user drops, and the wizard's caption.
    const char* entry;
    /// Whether a control of this name is such a field.
    bool (*recognises)(std::string_view name);

    /// Where the entry may be dropped, and what the user is told anywhere else.
    bool (*fitsIn)(const Section& section) = [](const Section&) { return true; };
    const char* misplaced = "";
    bool Drops::*requested;
    std::string Drops::*dropSection = &Drops::sDropSection;
    /// Keeps a field that the user has moved where its script can compute it.
    void (*moved)(Workspace& workspace, const Placed& field) = [](Workspace&, const Placed&) {};

    const char* editPrompt;
    const char* editTitle;
    /// For editing, a field is looked for only in sections of this type.
    std::optional<SectionType> home = {};

    WizardDesign (*design)();
    /// What a field in the named section can be made from, and what the user is told if that is nothing.
    Offer (*offer)(const Workspace& workspace, const std::string& sSection);
    const char* nothingToOffer;
    /// Whether the operator of the last run stays selected when a field's own cannot be read.
    bool remembersOperator = false;

    /// What an existing field was made from, and which of its operands a list item stands for.
    Equation (*recorded)(const Control& field);
    std::string (*operandOf)(std::string_view item) = [](std::string_view item) { return std::string(item); };

    void (*add)(Workspace& workspace, const std::string& sSection, const Equation& chosen, std::int16_t left,
                std::int16_t top);
    void (*update)(Workspace& workspace, Section& section, const std::string& sFieldName, const Equation& chosen);
};

} // namespace qpx::reportdesigner
