#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/container.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/grid/flex_grid.h"
#include "searchui/mode.h"

#include <map>

namespace qpx::searchui {

/// The controls on the search control's surface, in tab order.
struct SearchForm {
    /// Wide enough for the grid's first ten columns, and high enough for eleven results.
    static constexpr forms::Size designSize{13665, 5670};

    explicit SearchForm(forms::Container& surface);

    /// Shows the fields and the sort list of a mode. What care-provider mode shows and hides stays so for good.
    void showFieldsOf(Mode mode);
    void enableSorting(bool enabled);
    void showCount(std::int32_t count);
    /// The text of every field and list that is a criterion.
    std::vector<std::string> entries() const;
    /// Empties the fields, the choices and the count.
    void clear();
    void fitGridTo(forms::Twips surfaceHeight);

    /// The label above each entry field.
    std::map<const forms::Control*, forms::Label*> labels;

    forms::TextBox& txtLName;
    forms::TextBox& txtFName;
    forms::TextBox& txtMName;
    forms::TextBox& txtDOB;
    forms::TextBox& txtSSSN;
    forms::ComboBox& cmbSuffix;
    forms::ComboBox& cmbGender;
    forms::TextBox& txtHomePhone;
    forms::TextBox& txtWorkPhone;
    /// Never shown: only the page fills it.
    forms::TextBox& txtPrimaryPhone;
    forms::ComboBox& cmbCareProviderType;
    forms::ComboBox& cmbCareProviderStatus;
    forms::TextBox& txtPatientID;
    forms::TextBox& txtOrgPatientID;
    forms::Button& cmdSearch;
    forms::Frame& frameChoice;
    forms::OptionButton& rdoPatient;
    forms::OptionButton& rdoPerson;
    forms::Label& lbladdnew;
    forms::Label& CountLabel;
    forms::Label& lblSort;
    forms::ComboBox& cmbSort;
    forms::ComboBox& cmbSort2;
    forms::ComboBox& cmbSortProvider;
    grid::FlexGrid& grdResults;

private:
    template <typename Field>
    Field& addField(forms::Container& surface, const char* name, const forms::Rect& bounds, const char* labelName,
                    const char* caption);
    std::vector<forms::TextBox*> textBoxes() const;
    void showFields(std::initializer_list<forms::Control*> fields, bool visible);
};

} // namespace qpx::searchui
