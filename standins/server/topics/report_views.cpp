// The data views that templates are designed for: their fields, their column descriptions, their rows and
// the rules that add to those.

#include "platform/automation/text.h"
#include "platform/xml/document.h"
#include "standins/server/site.h"

namespace qpx::standins {
namespace {

// Keeps sample data views and answers questions about them: which fields they have, which columns
// should not be summed, and what rows they hold. A view's name enters a statement only by way of
// viewNamed, because SQL cannot bind a table name as a parameter. Rules are kept apart in
// ReportRule; a template's stored field list refers to them by number, and getRows adds one column
// for each reference. That last step reads ReportTemplate, which the topic of report templates
// defines, so both topics must be set up before rows are asked for with a template.
constexpr auto tables = R"(
    CREATE TABLE dsCharges (Provider NVARCHAR(40), ProviderID INT, Patient NVARCHAR(40), "Service Date" DATETIME,
                            Visits INT, Charges MONEY, Payments MONEY, "A/R Balance" MONEY);
    INSERT INTO dsCharges VALUES ('Dr. Amara Okafor', 1, 'Ortega, Inés', '2024-03-04', 2, 300, 240, 60),
                                 ('Dr. Amara Okafor', 1, 'Whitlock, Mabel', '2024-03-06', 4, 500, 125, 375),
                                 ('Dr. Amara Okafor', 1, 'Nakamura, Ren', '2024-03-07', 0, 200, 35, 165),
                                 ('Dr. Peter Lindqvist', 2, 'O''Dowd, Ciaran', '2024-03-11', 3, 1200, 900, 300),
                                 ('Dr. Peter Lindqvist', 2, 'Baptiste, Léon', '2024-03-12', 5, 1800, 1500, 300);
    CREATE VIEW dsSuperbill AS SELECT Provider, Patient, "Service Date", Charges FROM dsCharges;

    CREATE TABLE dsPatients ("Patient Name" NVARCHAR(40), Street NVARCHAR(40), "City State Zip" NVARCHAR(40),
                             Balance MONEY);
    INSERT INTO dsPatients VALUES ('Inés Ortega', '14 Alder Court', 'Marlow, OH 44101', 60),
                                  ('Mabel Whitlock', '902 Quarry Road', 'Dunmore, OH 44212', 375),
                                  ('Ciaran O''Dowd', '7 Mill Lane', 'Marlow, OH 44102', NULL);

    CREATE TABLE dsClaims ("Insured Name" NVARCHAR(40), "Policy Number" VARCHAR(20), Diagnosis VARCHAR(10),
                           "Total Charge" MONEY);
    INSERT INTO dsClaims VALUES ('ORTEGA, INES', 'HX-204-7731', 'J45.20', 300);

    CREATE TABLE dsPrescriptions (Patient NVARCHAR(40), Drug NVARCHAR(60), Directions NVARCHAR(80),
                                  SignatureVersionID1 INT, CreatorSignatureVersionID INT);
    INSERT INTO dsPrescriptions VALUES ('Inés Ortega', 'Amoxicillin 500 mg', 'One capsule three times a day', 1, NULL);

    CREATE TABLE dsCorrespondence ("Letter: Date" VARCHAR(20), "Recipient: Name" NVARCHAR(40),
                                   "Recipient: Address Line 1" NVARCHAR(40), "Recipient: Address Line 2" NVARCHAR(40),
                                   "Recipient: City State Zip" NVARCHAR(40), "Letter: Body" TEXT,
                                   "Author: Signature Block" NVARCHAR(80), "Author: Digitized Signature" INT,
                                   "Letter: Carbon Copy" NVARCHAR(80), "Letter: Enclosures" NVARCHAR(80));
    INSERT INTO dsCorrespondence VALUES (
        'March 15, 2024', 'Dr. Hanna Weiss', 'Riverside Cardiology', '40 Canal Street', 'Marlow, OH 44101',
        '{\rtf1\ansi{\fonttbl{\f0 QPXFONTTYPE;}}\f0\fsQPXFONTSIZE Dear Dr. Weiss,\par\par '
            || 'Thank you for seeing {\b Mabel Whitlock} at short notice.\par}',
        'Amara Okafor, MD', 1, 'cc: Mabel Whitlock', 'Enc: ECG tracing');

    CREATE TABLE dsImmunizationGrid (Vaccine NVARCHAR(40), "Dose 1" DATETIME, "Dose 2" DATETIME);
    INSERT INTO dsImmunizationGrid VALUES ('MMR', '2019-05-02', '2022-08-19');

    CREATE TABLE ReportRule (RuleID INTEGER PRIMARY KEY, ColumnName NVARCHAR(80), Wanted NVARCHAR(80));
)";

/// The name of a view, fit to stand in a statement.
std::string viewNamed(Database& database, const std::string& name)
{
    // The catalogue lists tables and views alike, so dsSuperbill is found as well as dsCharges.
    // The pattern keeps other tables out of reach: "dscharges" gives dsCharges, while "ReportRule"
    // is refused although it exists. A new view needs the ds prefix in lower case, since GLOB
    // minds case.
    const Variant known =
        database.value("SELECT name FROM sqlite_master WHERE name GLOB 'ds*' AND name = ? COLLATE NOCASE", {name});
    if (known.isEmpty())
        throw Error(ErrorCode::InvalidCall, "There is no view named " + name);
    // Hands back the catalogue's spelling, not the caller's text. Callers put it into the
    // statement without quotes, so a view's name has to be a plain identifier.
    return toString(known);
}

std::vector<data::Column> columnsOf(Database& database, const std::string& view)
{
    // LIMIT 0 fetches no rows but still describes the columns, so this also works for an empty
    // view.
    const auto rows = database.query("SELECT * FROM " + viewNamed(database, view) + " LIMIT 0");
    // Copied, so that the result does not depend on the recordset, which is local to this
    // function.
    return {rows->columns().begin(), rows->columns().end()};
}

/// The entries of the field list that stand for something which the user builds.
std::vector<std::string> pseudoFields(const std::string& kind)
{
    // The kinds are written in lower case here and compared exactly, so the caller has to lower
    // its text first, as getFieldList does.
    if (kind == "reports") {
        return {"Percentage Field", "Dataset Equation Field", "Template Equation Field", "Subtotal Field",
                "Grand Total Field"};
    }
    if (kind == "rxforms")
        return {"Rule Field", "Prescriber: Signature 1", "Delegate: Signature"};
    if (kind == "claimforms" || kind == "correspondence letterheads")
        return {"Rule Field"};
    // A kind that is not known is no error; it just has no pseudo-fields.
    return {};
}

/// The view, the template's kind, and 1 to have the pseudo-fields too.
Variant getFieldList(Database& database, Call& call)
{
    auto columns = columnsOf(database, call.text(0));
    // The pseudo-fields go after the real columns, whose positions stay the same. For dsSuperbill
    // and the kind "Reports", 4 columns and 5 pseudo-fields make 9.
    if (toInteger(call[2]) == 1) {
        for (const std::string& name : pseudoFields(text::lower(call.text(1))))
            columns.push_back({.name = name, .type = data::FieldType::Integer});
    }
    // The list is carried by the columns themselves; the recordset has no rows.
    return data::Recordset::create(std::move(columns));
}

/// Knows one command: dsGetViewColumns 'view'. Identifiers are the columns that make no sense summed.
Variant runCommand(Database& database, Call& call)
{
    constexpr std::string_view start = "dsGetViewColumns '";
    const std::string command = call.text(0);
    // The closing quote is looked for only in what follows the prefix. Otherwise the prefix alone
    // would pass, its opening quote serving as the closing one too, and the length worked out
    // below would wrap around from 0 - 1.
    if (!command.starts_with(start) || !command.substr(start.size()).ends_with('\''))
        throw Error(ErrorCode::InvalidCall, "Unknown command: " + command);
    // Cuts out what stands between the quotes. In dsGetViewColumns 'dsClaims' the prefix takes 18
    // of 27 characters and the closing quote 1, which leaves the 8 of dsClaims.
    const std::string literal = command.substr(start.size(), command.size() - start.size() - 1);

    const auto description = xml::Document::create();
    const auto root = description->appendElement("columns");
    // A quote inside an SQL literal is written twice, so it is made single again before the name
    // is looked up.
    for (const auto& column : columnsOf(database, text::replaceAll(literal, "''", "'"))) {
        const auto element = root->appendElement("column");
        element->setAttribute("column", column.name);
        // Goes by the name alone, wherever the letters stand in it: SignatureVersionID1 is marked,
        // and Patient is not, although text cannot be summed either. A new column's name therefore
        // decides how it is treated.
        element->setAttribute("NonSum", text::contains(column.name, "ID") ? "1" : "0");
    }
    return description->xml();
}

/// The stand-in knows one type of rule: an "X" where a column has a certain value.
data::RecordsetPtr withRules(Database& database, const data::Recordset& view, const xml::Document& usedFields)
{
    // Works on copies, as the view is passed as const. Each rule below adds one column here and
    // one cell to every row, and the two must stay in step.
    std::vector<data::Column> columns(view.columns().begin(), view.columns().end());
    std::vector<std::vector<Variant>> rows(view.RecordCount());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            rows[row].push_back(view.cell(row, column));
    }
    // Only fields with a ruleid attribute add a column; the rest of the field list is passed over.
    for (const auto& field : usedFields.selectElements("/fields/field[@ruleid]")) {
        const auto rule = database.query("SELECT * FROM ReportRule WHERE RuleID = ?", {field->getAttribute("ruleid")});
        // Looked up in the view and not in the growing list, so a rule cannot test a column that
        // another rule has added. The index fits the copied rows too, because the view's own cells
        // come first in them.
        const std::size_t tested = view.columnIndex(toString(rule->value("ColumnName")));
        columns.push_back({toString(field->getAttribute("fieldname"))});
        // The whole text has to match, case included, and a NULL cell counts as empty text. A rule
        // that wants "Dr. Peter Lindqvist" in Provider puts an X in two of the five rows of
        // dsCharges and an empty text in the other three.
        for (auto& row : rows)
            row.emplace_back(toStringOrEmpty(row[tested]) == toString(rule->value("Wanted")) ? "X" : "");
    }
    return data::Recordset::create(std::move(columns), std::move(rows));
}

/// The view and, to have a further column for each of a stored template's rules, that template.
Variant getRows(Database& database, Call& call)
{
    const auto rows = database.query("SELECT * FROM " + viewNamed(database, call.text(0)));
    if (call.omitted(1))
        return rows;
    // The field list is kept once for each template and replaced on every save, so the rules are
    // those of the latest save, whichever version of the layout is shown.
    const Variant usedFields = database.value("SELECT UsedFields FROM ReportTemplate WHERE TemplateID = ?", {call[1]});
    return withRules(database, *rows, *xml::Document::parse(toStringOrEmpty(usedFields)));
}

const Topic reportViews([](Site& site) {
    Database& database = site.database();
    database.define(tables);
    site.method("ReportDBAccess", "getFieldList", [&](Call& call) { return getFieldList(database, call); });
    // Takes no notice of its arguments: the view is fixed, and no pseudo-fields are added.
    site.method("ReportDBAccess", "getImmGridFieldList",
                [&](Call&) { return data::Recordset::create(columnsOf(database, "dsImmunizationGrid")); });
    site.method("ReportDBAccess", "RunSQLCommand", [&](Call& call) { return runCommand(database, call); });

    // No component calls these: the page builds the rules, and hands the viewer its rows.
    site.method("StandIn.Reports", "Rows", [&](Call& call) { return getRows(database, call); });
    // RuleID is left out, so SQLite numbers the rule. A field list must carry that number in its
    // ruleid attribute for withRules to find the rule.
    site.method("StandIn.Reports", "AddRule", [&](Call& call) {
        return database.execute("INSERT INTO ReportRule (ColumnName, Wanted) VALUES (?, ?)", {call[0], call[1]});
    });
});

} // namespace
} // namespace qpx::standins
