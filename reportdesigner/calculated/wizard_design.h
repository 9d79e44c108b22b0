#pragma once

#include "platform/forms/geometry.h"

#include <array>
#include <string>
#include <vector>

namespace qpx::reportdesigner {

/// What a control on a wizard's form is for. That decides its kind, its look and its behaviour.
enum class Role {
    Text,
    CentredText,
    RightText,
    Heading,
    Frame,
    /// Shows the equation as it is being chosen.
    Preview,
    FirstList,
    OperatorList,
    SecondList,
    Ok,
    Cancel,
    /// Goes back to the first item of every list.
    Reset,
};

struct WizardPart {
    Role role;
    std::string name;
    forms::Rect bounds;
    std::string text = {};
    std::string toolTip = {};
    const char* face = "Tahoma";
};

struct WizardDesign {
    std::string name;
    forms::Size size;
    /// In tab order.
    std::vector<WizardPart> parts;
};

constexpr auto acceptToolTip = "Accept Selection and close window.";
constexpr auto cancelToolTip = "Close window without saving.";

/// How the two equation wizards differ.
struct EquationWizard {
    const char* name;
    /// The labels beside the three lists.
    std::array<const char*, 3> labels;
    const char* okToolTip;
    /// Further room for the operands, in their lists and again in the preview.
    forms::Twips extraWidth = 0;

    WizardDesign design() const;
};

} // namespace qpx::reportdesigner
