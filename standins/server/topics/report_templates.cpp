// The store of report templates. Every save adds a version, and a template's own layout is its latest.

#include "platform/xml/document.h"
#include "standins/server/site.h"

namespace qpx::standins {
namespace {

constexpr std::int16_t byVersion = 2;

/// The identifier, the user, the caller and, from the viewer, what kind of identifier it is.
Variant getTemplate(Database& database, Call& call)
{
    const std::string key = !call.omitted(3) && toInteger(call[3]) == byVersion ? "VersionID" : "TemplateID";
    return database.query(
        "SELECT template FROM ReportTemplateVersion WHERE " + key + " = ? ORDER BY VersionID DESC LIMIT 1", {call[0]});
}

/// The identifier (0 for a new template, and written back), the name, the kind, the view, the template record and,
/// if there is one, the field list document. Returns the version.
Variant saveTemplate(Database& database, Call& call)
{
    const Variant layout = objectAs<data::Recordset>(call[4])->value("Template");
    const Variant usedFields = call.omitted(5) ? Variant() : objectAs<xml::Document>(call[5])->xml();
    const Variant id = toLong(call[0]) == 0 ? Variant() : call[0];
    call[0] = database.execute("REPLACE INTO ReportTemplate VALUES (?, ?, ?, ?, ?)",
                               {id, call[1], call[2], call[3], usedFields});
    return database.execute("INSERT INTO ReportTemplateVersion (TemplateID, template) VALUES (?, ?)",
                            {call[0], layout});
}

const Topic reportTemplates([](Site& site) {
    Database& database = site.database();
    database.define(R"(
        CREATE TABLE ReportTemplate (TemplateID INTEGER PRIMARY KEY, Name NVARCHAR(80), Kind VARCHAR(40),
                                     ViewName NVARCHAR(80), UsedFields TEXT);
        CREATE TABLE ReportTemplateVersion (VersionID INTEGER PRIMARY KEY, TemplateID INT, template IMAGE);
    )");
    site.method("QPXBackgroundRpt.IBackgroundRpt", "GetReportTemplate",
                [&](Call& call) { return getTemplate(database, call); });

    // No component calls these: storing templates is the page's business.
    site.method("StandIn.Reports", "SaveTemplate", [&](Call& call) { return saveTemplate(database, call); });
    site.method("StandIn.Reports", "Templates",
                [&](Call&) { return database.query("SELECT * FROM ReportTemplate ORDER BY TemplateID"); });
});

} // namespace
} // namespace qpx::standins
