#pragma once

#include "platform/grid/model.h"
#include "searchui/mode.h"

// The result grid's columns: what stands where, and under which heading.

namespace qpx::searchui {

/// For patients and persons. Care providers share the first four.
namespace column {
enum : int {
    Identifier,
    LastName,
    FirstName,
    MiddleName,
    Ssn,
    Sex,
    BirthDate,
    OtherId,
    HomePhone,
    WorkPhone,
    PatientBalance,
    InsuranceBalance,
    TotalCredit,
};
} // namespace column

namespace provider_column {
enum : int { Suffix = column::MiddleName + 1, Type, Ssn, Sex, BirthDate, Unused };
} // namespace provider_column

/// The look and the columns that the grid has before any mode is set.
void setUpGrid(grid::Model& grid);

/// Changes only what the mode needs changed, so columns keep whatever else an earlier mode gave them.
void layOutColumns(grid::Model& grid, Mode mode);

/// The three columns that patients and persons have beyond the first ten. This moves the current cell, which the page
/// hears of.
void addBalanceColumns(grid::Model& grid);

/// Narrows the name columns when there are so many rows that a scroll bar needs the room.
void fitNameColumns(grid::Model& grid, Mode mode, int rowCount);

} // namespace qpx::searchui
