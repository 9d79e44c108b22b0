/*
 * Lays out the form shared by the two equation wizards: three lists on the left, a framed preview
 * on the right and the closing buttons below. The wizard's own names, labels and extra width are
 * filled in; WizardForm turns the parts into controls.
 */
#include "reportdesigner/calculated/wizard_design.h"

namespace qpx::reportdesigner {

WizardDesign EquationWizard::design() const
{
    constexpr auto firstTip = "Select the first field in the equation.";
    constexpr auto operatorTip = "Select the operator in the equation.";
    constexpr auto secondTip = "Select the second field in the equation.";
    constexpr auto buttonFace = "MS Sans Serif";
    // The extra width counts twice in the form, once for the operand lists and once for the
    // preview. With 600, the form is 11355 wide and the frame ends at 6120 + 4815 = 10935, which
    // leaves the same right margin of 420 as with 0.
    const forms::Twips extra = extraWidth;
    // clang-format off
    return {name, {10155 + 2 * extra, 3510}, {
        {Role::Text, "Label5", {120, 120, 9015, 375},
         "Select from the dropdown list the fields to calculate based on the selected operator:"},
        {Role::RightText, labels[0], {240, 720, 855, 375}, "Field 1:", firstTip},
        {Role::FirstList, "cboCalculationField1", {1440, 720, 3735 + extra, 315}, {}, firstTip},
        {Role::RightText, labels[1], {240, 1320, 855, 375}, "Operator:", operatorTip},
        {Role::OperatorList, "cboOperator", {2880 + extra, 1320, 2295, 315}, {}, operatorTip},
        {Role::RightText, labels[2], {120, 1920, 975, 375}, "Field 2:", secondTip},
        {Role::SecondList, "cboCalculationField2", {1440, 1920, 3735 + extra, 315}, {}, secondTip},
        {Role::Frame, "Shape1", {5520 + extra, 960, 4215 + extra, 1215}},
        {Role::Heading, "Label4", {5760 + extra, 1080, 1815, 375}, "Current Equation:"},
        {Role::Preview, "txtCurrentEquation", {5760 + extra, 1320, 3735 + extra, 855}},
        {Role::Ok, "cmdOKCalculation", {3480 + extra, 2760, 1335, 375}, "OK", okToolTip, buttonFace},
        {Role::Cancel, "cmdCancelCalculation", {5280 + extra, 2760, 1215, 375}, "Cancel", cancelToolTip, buttonFace},
    }};
    // clang-format on
}

} // namespace qpx::reportdesigner
