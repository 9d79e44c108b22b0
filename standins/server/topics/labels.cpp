/*
 * Answers the one data access method through which clients call stored procedures by name. Setting
 * the topic up creates and fills the tables; each call then copies its parameters out of the array
 * and picks a procedure by its name and their number. One procedure reads an XML request and
 * returns a row for each label to print, and the other stores an error and returns its key.
 */
#include "platform/xml/document.h"
#include "standins/server/site.h"

// The stored procedures behind label printing: the label rows and the error log.

namespace qpx::standins {
namespace {

constexpr auto tables = R"(
CREATE TABLE LabelPatient (
    PatientId INTEGER PRIMARY KEY, FirstName VARCHAR(30), Middle VARCHAR(30), LastName VARCHAR(30),
    SSN VARCHAR(11), DOB DATETIME,
    Address1 VARCHAR(50), Address2 VARCHAR(50), City VARCHAR(30), State CHAR(2), Zip VARCHAR(10),
    NOKFirstName VARCHAR(30), NOKMiddle VARCHAR(30), NOKLastName VARCHAR(30),
    NOKAddress1 VARCHAR(50), NOKAddress2 VARCHAR(50), NOKCity VARCHAR(30), NOKState CHAR(2), NOKZip VARCHAR(10),
    CareProvider VARCHAR(50), VisitDate DATETIME,
    IPPlanName VARCHAR(50), IPAddressLine1 VARCHAR(50), IPCity VARCHAR(30), IPState CHAR(2), IPZip VARCHAR(10),
    PolicyNumber VARCHAR(20), GroupNumber VARCHAR(20), Insured VARCHAR(50));
INSERT INTO LabelPatient VALUES
    (1006, 'Mary-Ann', 'J.', 'O''Neil', '900-12-3456', '1961-04-09',
     '12 Elm St.', '', 'St. Paul', 'MN', '55101',
     'Patrick', 'T.', 'O''Neil, Jr.', '48 Lake Ave.', 'Apt. 2', 'Duluth', 'MN', '55802',
     'Dr. Alvarez', '2024-03-15', 'Northland Health', 'PO Box 900', 'Eagan', 'MN', '55121',
     'NH-4471902', 'G-1180', 'Mary-Ann O''Neil'),
    (1007, 'Tomás', NULL, 'Rivera', '900-65-4321', '1987-11-23',
     '2200 University Ave. West', 'Suite 140', 'St. Paul', 'MN', '55114',
     'Elena', NULL, 'Rivera', '2200 University Ave. West', 'Suite 140', 'St. Paul', 'MN', '55114',
     'Dr. Chen', '2024-03-18', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

CREATE TABLE ErrorLog (Code1 VARCHAR(10), Code2 VARCHAR(10), Code3 VARCHAR(10),
                       Detail1 VARCHAR(50), Detail2 VARCHAR(50), Detail3 VARCHAR(50), Message TEXT);
)";

/// Each patient of the range gets the address labels, then the chart labels and then the lab labels.
constexpr auto labelRows = R"(
WITH RECURSIVE
    Wanted (Place, LabelType, Count) AS (VALUES (1, 'A0', ?), (2, 'A1', ?), (3, 'C', ?), (4, 'L', ?)),
    Copy (Number) AS (VALUES (1) UNION ALL SELECT Number + 1 FROM Copy WHERE Number < 99)
SELECT LabelType, LabelPatient.*, strftime('%Y', 'now', 'localtime') AS CurrentYear,
       ' ' AS SingleSpace, '  ' AS DoubleSpace, ', ' AS CommaSpace
FROM LabelPatient, Wanted JOIN Copy ON Number <= Count
WHERE PatientId BETWEEN ? AND ?
ORDER BY PatientId, Place
)";

/// `AddressType` is 0 for the patient's own address, 1 for that of the next of kin, and 2 for both.
data::RecordsetPtr createLabels(Database& database, const std::string& requestText)
{
    // The request has a Label and a Range element under /XML/ROOT, and the numbers wanted are
    // their attributes.
    const auto request = xml::Document::parse(requestText);
    const auto number = [&](const std::string& attribute) {
        return toLong(required(request->selectSingleNode("/XML/ROOT/" + attribute)).text());
    };
    const std::int32_t addresses = number("Label/@AddressCount");
    const std::int32_t addressType = number("Label/@AddressType");
    // The order follows the "?" marks: four counts for A0, A1, C and L, then the range. With
    // AddressCount 3, type 0 gives 3 and 0, type 1 gives 0 and 3, and type 2 gives 3 and 3. A
    // count of 0 joins no copies and so yields no rows, while a count above 99 yields 99, where
    // the list of copies ends.
    return database.query(labelRows, {addressType == 1 ? 0 : addresses, addressType == 0 ? 0 : addresses,
                                      number("Label/@ChartCount"), number("Label/@LabCount"),
                                      number("Range/@StartValue"), number("Range/@EndValue")});
}

const Topic labels([](Site& site) {
    Database& database = site.database();
    database.define(tables);

    site.method("QPXDataAccess.IDataAccess", "StoredProcExecuteReturningRS", [&](Call& call) -> Variant {
        const std::string procedure = call.text(0);
        std::vector<Variant> parameters;
        // The parameters come as an array in the third argument. They are copied into a vector
        // because that is what the database binds.
        for (std::size_t position = 0; position < call[2].array().size(); ++position)
            parameters.push_back(call[2].array().at(position));

        // Procedure names are compared with their letter case, unlike the names of classes and
        // methods.
        if (procedure == "spRPTCreateLabels" && parameters.size() == 1)
            return createLabels(database, toString(parameters.front()));
        // The seven parameters fill the seven columns of ErrorLog in order. The inner insert runs
        // first, and its key is then selected so that the caller gets a recordset with one row and
        // the field ErrorID.
        if (procedure == "AuditInsLogError" && parameters.size() == 7)
            return database.query("SELECT ? AS ErrorID",
                                  {database.execute("INSERT INTO ErrorLog VALUES (?, ?, ?, ?, ?, ?, ?)", parameters)});
        // A known name with the wrong number of parameters ends here too.
        throw Error(ErrorCode::InvalidCall, "There is no stored procedure " + procedure + " with these parameters");
    });
});

} // namespace
} // namespace qpx::standins
