#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/container.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"

namespace qpx::usersearchui {

/// The title of a box that has none of its own.
constexpr auto libraryName = "QPXUserSearchUI";

/// The entry fields with their labels and their checks, in tab order. common::passChecks runs the checks from code.
struct EntryForm {
    static forms::Font font() { return {.name = "Arial", .size = 9.75}; }

    /// The labels and the check box take the surface's back colour.
    explicit EntryForm(forms::Container& surface);

    std::string GetSSN() const;
    std::string GetDOB() const { return txtDOB.text(); }

    forms::TextBox& txtUserID;
    forms::TextBox& txtFName;
    forms::TextBox& txtMName;
    forms::TextBox& txtLName;
    forms::ComboBox& CmbGender;
    forms::TextBox& txtSSN;
    forms::TextBox& txtDOB;
    forms::CheckBox& chkUserEnabled;
};

} // namespace qpx::usersearchui
