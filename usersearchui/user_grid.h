#pragma once

#include "common/gender_list.h"
#include "platform/forms/container.h"
#include "platform/grid/flex_grid.h"

namespace qpx::usersearchui {

/// The users found, under a row of headings that sort them. Care providers are listed, but in grey: they cannot be
/// selected.
class UserGrid {
public:
    explicit UserGrid(forms::Container& surface);

    /// Replaces the rows with these users, of whom there is at least one.
    void show(data::Recordset& users, const common::GenderList& genders);

    /// False if there is none before the last row, which is never preselected.
    bool selectFirstSelectable();
    /// Extends the selection over the current row. False for a care provider, whose row does not look selected.
    bool selectCurrent();
    /// Sorts by the heading last clicked and preselects as a search does. False if nobody was preselected.
    bool sortByClickedHeading();
    /// Whether the current row holds a care provider. Such a row is made to look unselected.
    bool greyIfCareProvider();
    /// The height of grdUser at which every row shows whole: the rows and the border around them.
    forms::Twips heightShowingEveryRow() const;

    grid::FlexGrid& grdUser;
    /// The headings are a grid of their own, so row 0 of grdUser is a user.
    grid::FlexGrid& grdTitle;

private:
    void FormatGridColumns();
    void SetGridHeadings();
};

} // namespace qpx::usersearchui
