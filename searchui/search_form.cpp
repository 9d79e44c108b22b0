/*
 * Builds the search surface and decides which of its controls can be seen, used and emptied. The
 * constructor places each control on a shared column raster and leaves the form in its patient
 * state, with searching and sorting disabled. showFieldsOf then adapts it to a mode, which matters
 * because several controls lie on the same spot and only visibility separates them. The labels map
 * ties each entry field to its caption so that both appear and vanish together. Reading and
 * clearing the form go through one list of text boxes.
 */
#include "searchui/search_form.h"

// Two rows of entry fields stand over a bar and the grid. The fields in brackets are those of care-provider mode.
//
//     Last name   First name          Middle name           Birth date   SSN        [Suffix]   Patient or person
//     Sex         Home phone [Type]   Work phone [Status]   Identifier   Other ID   Search
//     Hint                                                  Count                   Sort by

namespace qpx::searchui {

using namespace forms;

namespace {

constexpr Twips margin = 120;
constexpr Twips fieldHeight = 345;
constexpr Twips labelHeight = 240;

constexpr Twips upperRow = 330;
constexpr Twips lowerRow = 1005;
constexpr Twips barRow = 1470;
constexpr Twips gridTop = 1875;
/// The room above and below the grid, together.
constexpr Twips gridMargins = 135;

/// Where each column starts, and where a further one would. Pages expect the identifier at 7320.
constexpr Twips columnStarts[] = {margin, 2520, 4920, 7320, 9120, 11040, 12240, SearchForm::designSize.width};

// The width runs to the start of the next column less one margin. Column 0 gives left 120 and
// width 2520 - 120 - 120 = 2280, and columns 5 and 6 together give left 11040 and width 13665 -
// 11040 - 120 = 2505. The sum of column and columns must not exceed 7, the last index of
// columnStarts.
constexpr Rect slot(Twips row, int column, int columns = 1)
{
    return {columnStarts[column], row, columnStarts[column + columns] - columnStarts[column] - margin, fieldHeight};
}

// The frame takes the last column of the upper row, which has no entry field. It ends at 90 + 795
// = 885, above the search button that starts at 1005 and reaches under it.
constexpr Rect choiceBounds{slot(upperRow, 6).left, 90, slot(upperRow, 6).width, 795};
// Ends at 10260 + 720 = 10980, just short of the sort lists at 11040.
constexpr Rect sortLabelBounds{10260, barRow, 720, fieldHeight};
// The height of 0 is only a start: fitGridTo sets the real one at the end of the constructor.
constexpr Rect gridBounds{margin, gridTop, SearchForm::designSize.width - 2 * margin, 0};

constexpr Color disabledText = rgb(128, 128, 128);

// SearchProvider sends the chosen text itself and not its position, so rewording an entry changes
// what the server receives. The empty first entry stands for no status.
constexpr std::array providerStatuses{
    "",
    "Billable",
    "On Staff",
    "Referring",
    "Referring Billable",
    "Referring On Staff",
    "Primary Care",
    "Primary Care Billable",
    "Primary Care On Staff",
};

// The XPM header announces 16 by 14 pixels in 4 colours with one character per pixel, so there
// must be 14 picture rows of 16 characters each.
constexpr std::string_view magnifier = R"(/* XPM */
static const char* magnifier[] = {
"16 14 4 1", "  c None", "# c #2F4F6F", "+ c #8FA5BA", ". c #E3F0FB",
"   +###+        ",
"  ##+.+##       ",
" #+.....+#      ",
"+#.......#+     ",
"#+.......+#     ",
"#.........#     ",
"#+.......+#     ",
"+#.......#+     ",
" #+.....+#+     ",
"  ##+.+####+    ",
"   +###++###+   ",
"         +###+  ",
"          +###  ",
"           +#+  "};
)";

const char* identifierCaption(Mode mode)
{
    switch (mode) {
    case Mode::Person: return "Person ID";
    case Mode::CareProvider: return "Provider ID";
    default: return "Patient ID";
    }
}

} // namespace

// Writes to the labels map while the constructor is still initialising members. That works because
// the map is declared before the control references, and members are initialised in the order of
// their declaration. The label sits directly on top of the field: a field at 330 has its label at
// 330 - 240 = 90.
template <typename Field>
Field& SearchForm::addField(Container& surface, const char* name, const Rect& bounds, const char* labelName,
                            const char* caption)
{
    auto& label =
        surface.add<Label>(labelName, {bounds.left, bounds.top - labelHeight, bounds.width, labelHeight}, caption);
    auto& field = surface.add<Field>(name, bounds);
    labels[&field] = &label;
    return field;
}

// Controls are created in the order the header declares them, which is also the tab order, so
// moving a declaration moves the tab stop. The frame must come before the two option buttons
// placed in it. Home phone shares its slot with the provider type, work phone shares one with
// primary phone and provider status, and the three sort lists share another.
SearchForm::SearchForm(Container& surface)
    : txtLName(addField<TextBox>(surface, "txtLName", slot(upperRow, 0), "lblLastName", "*Last Name")),
      txtFName(addField<TextBox>(surface, "txtFName", slot(upperRow, 1), "lblFirstname", "*First Name")),
      txtMName(addField<TextBox>(surface, "txtMName", slot(upperRow, 2), "lblMiddleName", "Middle Name")),
      txtDOB(addField<TextBox>(surface, "txtDOB", slot(upperRow, 3), "lblDateOfBirth", "Date Of Birth")),
      txtSSSN(addField<TextBox>(surface, "txtSSSN", slot(upperRow, 4), "lblSSN", "SSN")),
      cmbSuffix(addField<ComboBox>(surface, "cmbSuffix", slot(upperRow, 5), "lbSuffix", "Suffix")),
      cmbGender(addField<ComboBox>(surface, "cmbGender", slot(lowerRow, 0), "lblGender", "Sex")),
      txtHomePhone(addField<TextBox>(surface, "txtHomePhone", slot(lowerRow, 1), "lblHomePhone", "Home Phone")),
      txtWorkPhone(addField<TextBox>(surface, "txtWorkPhone", slot(lowerRow, 2), "lblWorkPhone", "Work Phone")),
      txtPrimaryPhone(
          addField<TextBox>(surface, "txtPrimaryPhone", slot(lowerRow, 2), "lblPrimaryPhone", "Primary Phone")),
      cmbCareProviderType(addField<ComboBox>(surface, "cmbCareProviderType", slot(lowerRow, 1), "lbCareProviderType",
                                             "*Care Provider Type")),
      cmbCareProviderStatus(
          addField<ComboBox>(surface, "cmbCareProviderStatus", slot(lowerRow, 2), "lbSearchBy", "Provider Status")),
      txtPatientID(addField<TextBox>(surface, "txtPatientID", slot(lowerRow, 3), "PatientID", "PatientID")),
      txtOrgPatientID(addField<TextBox>(surface, "txtOrgPatientID", slot(lowerRow, 4), "Label1", "Other ID")),
      cmdSearch(surface.add<Button>("cmdSearch", slot(lowerRow, 5, 2), "&Search")),
      frameChoice(surface.add<Frame>("frameChoice", choiceBounds)),
      rdoPatient(frameChoice.add<OptionButton>("rdoPatient", {120, 105, 1080, 285}, "Patient")),
      rdoPerson(frameChoice.add<OptionButton>("rdoPerson", {120, 420, 1080, 285}, "Person")),
      lbladdnew(surface.add<Label>("lbladdnew", slot(barRow, 0, 3), "*Required to add new", Alignment::LeftMiddle)),
      CountLabel(surface.add<Label>("CountLabel", slot(barRow, 3), "", Alignment::LeftMiddle)),
      lblSort(surface.add<Label>("lblSort", sortLabelBounds, "Sort by", Alignment::LeftMiddle)),
      cmbSort(surface.add<ComboBox>("cmbSort", slot(barRow, 5, 2))),
      cmbSort2(surface.add<ComboBox>("cmbSort2", slot(barRow, 5, 2))),
      cmbSortProvider(surface.add<ComboBox>("cmbSortProvider", slot(barRow, 5, 2))),
      grdResults(surface.add<grid::FlexGrid>("grdResults", gridBounds))
{
    for (const char* status : providerStatuses)
        cmbCareProviderStatus.addItem(status);
    cmdSearch.setPicture(*Picture::fromBytes(Bytes(magnifier.begin(), magnifier.end())));
    cmdSearch.setEnabled(false);

    // From here to the sort lists, whatever does not belong to a patient search is hidden, so that
    // nothing overlaps before showFieldsOf is called.
    showFields({&txtPrimaryPhone, &cmbCareProviderType, &cmbCareProviderStatus, &cmbSuffix}, false);
    frameChoice.setVisible(false);
    cmbSort2.setVisible(false);
    cmbSortProvider.setVisible(false);
    enableSorting(false);
    fitGridTo(surface.height());
}

void SearchForm::showFieldsOf(Mode mode)
{
    // A mode that is neither person nor care provider counts as a patient mode, in line with the
    // default cases of identifierCaption and of the search and row code.
    const bool patients = mode != Mode::Person && mode != Mode::CareProvider;
    labels.at(&txtPatientID)->setCaption(identifierCaption(mode));
    showFields({&txtOrgPatientID}, patients);
    cmbSort.setVisible(patients);
    cmbSort2.setVisible(mode == Mode::Person);
    cmbSortProvider.setVisible(mode == Mode::CareProvider);

    if (mode == Mode::CareProvider) {
        // The phone fields must go before the provider lists appear, as they occupy the same
        // slots.
        showFields({&txtHomePhone, &txtWorkPhone}, false);
        showFields({&cmbCareProviderType, &cmbCareProviderStatus, &cmbSuffix}, true);
    }
}

void SearchForm::showFields(std::initializer_list<Control*> fields, bool visible)
{
    for (Control* field : fields) {
        field->setVisible(visible);
        // at() throws for a control that addField did not create. The sort lists and the choice
        // frame have no entry in the map, so their visibility is set directly.
        labels.at(field)->setVisible(visible);
    }
}

void SearchForm::enableSorting(bool enabled)
{
    // Hidden lists are switched as well, so a later change of mode finds its list in the right
    // state.
    for (ComboBox* list : {&cmbSort, &cmbSort2, &cmbSortProvider})
        list->setEnabled(enabled);
    lblSort.setForeColor(enabled ? Color::Black : disabledText);
}

void SearchForm::showCount(std::int32_t count)
{
    CountLabel.setCaption(std::to_string(count) + " found ");
}

// Both entries and clear rely on this list: a text box left out of it would be neither compared as
// a criterion nor emptied. The members are references, which is why a const method can hand out
// pointers to modifiable controls.
std::vector<TextBox*> SearchForm::textBoxes() const
{
    return {&txtLName,     &txtMName,     &txtFName,        &txtDOB,       &txtSSSN,
            &txtHomePhone, &txtWorkPhone, &txtPrimaryPhone, &txtPatientID, &txtOrgPatientID};
}

// The order is fixed, with the ten text boxes first and the four lists after them, so two results
// can be compared position by position. The sort lists are left out because they do not affect
// what is searched.
std::vector<std::string> SearchForm::entries() const
{
    std::vector<std::string> texts;
    for (const TextBox* field : textBoxes())
        texts.push_back(field->text());
    for (const ComboBox* list : {&cmbGender, &cmbCareProviderType, &cmbCareProviderStatus, &cmbSuffix})
        texts.push_back(list->text());
    return texts;
}

void SearchForm::clear()
{
    for (TextBox* field : textBoxes())
        field->setText("");
    // The gender list goes back to its first entry, which exists only once the list has been
    // filled.
    if (cmbGender.listCount() > 0)
        cmbGender.setListIndex(0);
    // The click handlers in sorting.cpp ignore noItem, so resetting the sort lists does not sort
    // the grid.
    for (ComboBox* list :
         {&cmbSort, &cmbSort2, &cmbSortProvider, &cmbCareProviderType, &cmbCareProviderStatus, &cmbSuffix})
        list->setListIndex(ComboBox::noItem);
    CountLabel.setCaption("");
}

void SearchForm::fitGridTo(Twips surfaceHeight)
{
    // On a surface 5670 high, the room is 5670 - 1815 - 135 = 3720, and the grid runs from 1875 to
    // 5595. If there is no room, the grid keeps its former height.
    if (const Twips room = surfaceHeight - lbladdnew.bounds().bottom() - gridMargins; room > 0)
        grdResults.setHeight(room);
}

} // namespace qpx::searchui
