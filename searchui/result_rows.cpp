/*
 * Turns one record of a search result into the texts of one grid row. writeResultRow binds the
 * grid, the row, the record and the gender list into a RowWriter, and the mode picks which of its
 * methods runs. Those methods pair grid columns with record fields and pass a function that spells
 * each value, so the treatment of Null is chosen column by column. The patient path also moves the
 * grid's current cell, because it colours cells.
 */
#include "searchui/result_rows.h"

#include "common/date_text.h"
#include "platform/automation/format.h"
#include "searchui/columns.h"

namespace qpx::searchui {

namespace {

using Spelling = std::string (*)(const Variant&);

std::string orUnknown(const Variant& value)
{
    return value.isNull() ? "Unknown" : toString(value);
}

/// The database holds its zero date for some people whose birth date nobody knows.
std::string birthDateText(const Variant& value)
{
    // The zero date is spelled once and compared as text, so a value that comes out like a default
    // Date leaves the cell empty. byBirthDate in sorting.cpp puts such empty cells first.
    static const std::string zeroDate = common::dateText(Date());
    const std::string date = common::dateText(value);
    return date == zeroDate ? "" : date;
}

struct RowWriter {
    grid::Model& grid;
    int row;
    const data::Recordset& record;
    const common::GenderList& genders;

    void write(int col, std::string_view field, Spelling spell) const
    {
        grid.setTextMatrix(row, col, spell(record.value(field)));
    }

    void writeAccount(Spelling spellBalance) const
    {
        write(column::HomePhone, "ResidentialPhoneNum1", toStringOrEmpty);
        write(column::WorkPhone, "PrimaryWorkPhone", toStringOrEmpty);
        write(column::PatientBalance, "PatientBalance", spellBalance);
        write(column::InsuranceBalance, "InsuranceBalance", spellBalance);
        write(column::TotalCredit, "TotalCredit", MoneyHandler);
    }

    // The caller passes these three columns because care-provider mode keeps them elsewhere, while
    // the name columns are the same in all modes.
    void writeIdentity(int ssnColumn, int sexColumn, int birthDateColumn) const
    {
        write(column::LastName, "LastName", toString);
        write(ssnColumn, "SSN", orUnknown);
        write(column::FirstName, "FirstName", orUnknown);
        write(column::MiddleName, "MiddleName1", toStringOrEmpty);
        grid.setTextMatrix(row, sexColumn, genders.standardName(record.value("GenderID")));
        write(birthDateColumn, "DateOfBirth", birthDateText);
    }

    void writePatient(Spelling spellBalance) const
    {
        write(column::Identifier, "PatientID", toString);
        write(column::OtherId, "OrgPatientID", toStringOrEmpty);
        writeAccount(spellBalance);
        // The colour applies to the current cell, so row and column must be set before it. The
        // current cell is left on the first name.
        grid.setRow(row);
        for (const int col : {column::Identifier, column::LastName, column::FirstName}) {
            grid.setCol(col);
            grid.setCellBackColor(forms::Color::White);
        }
        writeIdentity(column::Ssn, column::Sex, column::BirthDate);
    }

    void writePerson() const
    {
        write(column::Identifier, "PersonID", toString);
        writeAccount(MoneyHandler);
        writeIdentity(column::Ssn, column::Sex, column::BirthDate);
    }

    void writeProvider() const
    {
        write(column::Identifier, "CareProviderID", toString);
        write(provider_column::Suffix, "SuffixName", toStringOrEmpty);
        write(provider_column::Type, "CareProviderTypeDesc", toString);
        writeIdentity(provider_column::Ssn, provider_column::Sex, provider_column::BirthDate);
    }
};

} // namespace

Variant NullHandler(const Variant& value)
{
    return value.isNull() ? Variant("") : value;
}

std::string MoneyHandler(const Variant& value)
{
    return value.isNull() ? "$0.00" : format(toDecimal(value), "$#,##0.00;($#,##0.00)");
}

void writeResultRow(grid::Model& grid, int row, Mode mode, const data::Recordset& record,
                    const common::GenderList& genders)
{
    const RowWriter writer{grid, row, record, genders};
    switch (mode) {
    case Mode::Patient: return writer.writePatient(MoneyHandler);
    case Mode::Person: return writer.writePerson();
    case Mode::CareProvider: return writer.writeProvider();
    // Other modes are laid out as patients too, but a Null balance stays blank there instead of
    // showing $0.00. The total credit shows $0.00 for Null either way.
    default: return writer.writePatient(toStringOrEmpty);
    }
}

} // namespace qpx::searchui
