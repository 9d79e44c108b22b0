// Persons, and the patients and care providers among them, for the patient search.

#include "platform/automation/text.h"
#include "standins/server/criteria.h"
#include "standins/server/site.h"

namespace qpx::standins {
namespace {

// Clients take the positions in the lists of types and suffixes for their identifiers, so suffix 0 is "none".
constexpr auto tables = R"(
    CREATE TABLE Gender (GenderID SMALLINT, LocalName NVARCHAR(20), StandardName CHAR(3), IsDefaultField TINYINT);
    INSERT INTO Gender VALUES (1, 'Male', 'M  ', 0), (2, 'Female', 'F  ', 0), (3, 'Unknown', 'U  ', 1);
    CREATE TABLE Suffixes (SuffixID INTEGER PRIMARY KEY, LocalName NVARCHAR(10));
    INSERT INTO Suffixes VALUES (0, ''), (1, 'MD'), (2, 'DO'), (3, 'NP'), (4, 'PA-C'), (5, 'RN');
    CREATE TABLE CareProviderType (CareProviderTypeID INTEGER PRIMARY KEY, CareProviderTypeDesc NVARCHAR(40));
    INSERT INTO CareProviderType VALUES (1, 'Physician'), (2, 'Osteopathic Physician'), (3, 'Nurse Practitioner'),
                                        (4, 'Physician Assistant'), (5, 'Registered Nurse');

    CREATE TABLE Person (PersonID INTEGER PRIMARY KEY, LastName NVARCHAR(50) NOT NULL, FirstName NVARCHAR(50),
                         MiddleName1 NVARCHAR(50), SuffixID SMALLINT, GenderID SMALLINT, DateOfBirth DATETIME,
                         SSN VARCHAR(11), PrimaryPhone VARCHAR(20), ResidentialPhoneNum1 VARCHAR(20),
                         PrimaryWorkPhone VARCHAR(20));
    CREATE TABLE Patient (PatientID INTEGER PRIMARY KEY, PersonID INT UNIQUE, OrgPatientID VARCHAR(20),
                          PatientBalance MONEY, InsuranceBalance MONEY, TotalCredit MONEY, CreatedBy VARCHAR(20));
    CREATE TABLE CareProvider (CareProviderID INTEGER PRIMARY KEY, PersonID INT, CareProviderTypeID SMALLINT,
                               Enabled SMALLINT, IsPrimaryCareProvider SMALLINT, Status VARCHAR(30));
)";

// 4,000 invented people, the same on every run: 3,600 patients, 40 care providers, and others who are neither. Their
// SSNs (9xx) and phone numbers (555-01xx) are of kinds that are never issued.
constexpr auto inventedPeople = R"(
    WITH RECURSIVE
        Number(n, r) AS (SELECT 1, 20231 UNION ALL SELECT n + 1, r * 48271 % 2147483647 FROM Number WHERE n < 4000),
        Names(family, men, women) AS (SELECT
            '["Abernathy", "Adeyemi", "Alvarez", "Baptiste", "Bergstrom", "Brennan", "Castellano", "Chaudhry", "Cho",
              "Delacroix", "Dimitriou", "Eastwick", "Espinoza", "Fairbanks", "Fontaine", "Gallagher", "Greenberg",
              "Haddad", "Halloran", "Hashimoto", "Ibarra", "Jankowski", "Kavanagh", "Kowalczyk", "Lindqvist", "Lombardi",
              "MacAllister", "Mbeki", "Moreau", "Nakamura", "Nguyen", "Novak", "O''Brien", "Okafor", "Pellegrino",
              "Petrov", "Quintero", "Rasmussen", "Rosenthal", "Santangelo", "Sutherland", "Tanaka", "Thibodeaux",
              "Underhill", "Van der Meer", "Villanueva", "Wainwright", "Whitlock", "Yamamoto", "Zielinski"]',
            '["Aaron", "Bernard", "Calvin", "Desmond", "Emilio", "Felix", "Gordon", "Hassan", "Isaac", "Jonah", "Kenji",
              "Lionel", "Marcus", "Nikolai", "Omar", "Patrick", "Rafael", "Samuel", "Tomas", "Walter"]',
            '["Ada", "Beatrice", "Celeste", "Dolores", "Elena", "Fiona", "Greta", "Hannah", "Ingrid", "Josephine",
              "Keiko", "Lucia", "Mabel", "Nadia", "Olive", "Priya", "Ruth", "Sofia", "Theresa", "Vivian"]')
    INSERT INTO Person
    SELECT n, family ->> (r % 50), iif(n % 2, men, women) ->> (r / 50 % 20),
           iif(r % 3, iif(n % 2, men, women) ->> ((r / 50 + 1 + r / 1000 % 19) % 20), NULL), 0, 2 - n % 2,
           iif(r % 41, date('1930-01-01', (r / 7 % iif(n % 100, 33000, 22000)) || ' days'), NULL),
           iif(r % 13, printf('9%02d-%02d-%04d', r % 97, r / 97 % 49 + 1, n), NULL), NULL,
           iif(r % 11, printf('(%d) 555-01%02d', 206 + r % 4, r / 11 % 100), NULL),
           iif(r % 7 < 3, printf('(%d) 555-01%02d', 206 + r % 4, r / 17 % 100), NULL)
    FROM Number, Names;

    INSERT INTO Patient
    SELECT 100000 + PersonID, PersonID, iif(PersonID % 3, NULL, printf('CH-%05d', PersonID * 7)),
           iif(PersonID % 4, 0, PersonID * 7919 % 60000 / 100.0), iif(PersonID % 7, 0, PersonID * 3571 % 250000 / 100.0),
           iif(PersonID % 19, NULL, -(PersonID % 80)), NULL
    FROM Person WHERE PersonID % 10;

    INSERT INTO CareProvider
    SELECT 500 + PersonID / 100, PersonID, PersonID / 100 % 5 + 1, 1, PersonID / 100 % 2,
           '["Billable", "On Staff", "Referring", "Referring Billable", "Referring On Staff", "Primary Care",
             "Primary Care Billable", "Primary Care On Staff"]' ->> (PersonID / 100 % 8)
    FROM Person WHERE PersonID % 100 = 0;
    UPDATE Person SET SuffixID = CareProviderTypeID FROM CareProvider WHERE CareProvider.PersonID = Person.PersonID;
)";

/// The search control sends most texts with their quotes doubled.
std::string unquoted(const Call& call, std::size_t index)
{
    // "O''Neil" becomes "O'Neil". The values are bound rather than written into the SQL, so a
    // quote left doubled would be searched for as two characters and find nobody.
    return text::replaceAll(call.text(index), "''", "'");
}

/// The first, the middle and the last name, from the argument `first` on.
Criteria byNames(const Call& call, std::size_t first)
{
    // SQLite's LIKE ignores the case of ASCII letters, so "ga" finds Gallagher. Blank names add no
    // condition, and three blank ones leave a search that accepts everyone. The chain ends in a
    // reference to the temporary, which the return copies while it still exists.
    return Criteria()
        .startingWith("FirstName", unquoted(call, first))
        .startingWith("MiddleName1", unquoted(call, first + 1))
        .startingWith("LastName", unquoted(call, first + 2));
}

/// The same, and the primary, the home and the work phone from the argument `firstPhone` on.
Criteria byNamesAndPhones(const Call& call, std::size_t firstName, std::size_t firstPhone)
{
    // Phones must match in full, punctuation included, as in "(206) 555-0123".
    return byNames(call, firstName)
        .equal("PrimaryPhone", unquoted(call, firstPhone))
        .equal("ResidentialPhoneNum1", unquoted(call, firstPhone + 1))
        .equal("PrimaryWorkPhone", unquoted(call, firstPhone + 2));
}

// Arguments: 0 is the patient's ID, 1 to 3 the names, 4 the SSN, 5 the date of birth, 6 the
// gender, 8 the OrgPatientID and 9 to 11 the phones. Number 7 is not read.
Variant searchPatients(Database& database, Call& call)
{
    // The inner join leaves out persons who are not patients. LIKE compares the numeric PatientID
    // as text, so "1000%" finds 100001. The gender arrives as text too, but SQLite converts it to
    // a number because the column is an integer one.
    return byNamesAndPhones(call, 1, 9)
        .like("PatientID", call.text(0))
        .ssn("SSN", call.text(4))
        .onDay("DateOfBirth", call.text(5))
        .equal("GenderID", call.text(6))
        .like("OrgPatientID", unquoted(call, 8))
        .select(database, "SELECT * FROM Patient JOIN Person USING (PersonID)");
}

// The positions differ from searchPatients: 0 to 2 are the names, 3 the date of birth, 4 the SSN,
// 5 the gender, 7 the person's ID and 8 to 10 the phones. Number 6 is not read.
Variant searchPersons(Database& database, Call& call)
{
    // The left join keeps persons who are not patients, with NULL in the patient's fields. USING
    // merges the two PersonID columns, so the condition on PersonID is not ambiguous.
    return byNamesAndPhones(call, 0, 8)
        .onDay("DateOfBirth", call.text(3))
        .ssn("SSN", call.text(4))
        .equal("GenderID", call.text(5))
        .like("PersonID", call.text(7))
        .select(database, "SELECT * FROM Person LEFT JOIN Patient USING (PersonID)");
}

// Arguments: 0 to 2 are the names, 3 the SSN, 4 the date of birth, 5 the gender, 6 the type, 8 the
// provider's ID, 9 the status and 10 the suffix. Number 7 is not read.
Variant searchProviders(Database& database, Call& call)
{
    // The status matches anywhere, so "Billable" also finds "Referring Billable". An empty status
    // is passed on as "", because "%%" would count as a condition and drop providers whose status
    // is NULL. The left join keeps providers without a suffix.
    return byNames(call, 0)
        .ssn("SSN", call.text(3))
        .onDay("DateOfBirth", call.text(4))
        .equal("GenderID", call.text(5))
        .equal("CareProviderTypeID", call.text(6))
        .like("CareProviderID", call.text(8))
        .like("Status", call.text(9).empty() ? "" : "%" + call.text(9) + "%")
        .equal("SuffixID", call.text(10))
        .select(database, R"(SELECT *, LocalName AS SuffixName FROM CareProvider JOIN Person USING (PersonID)
                             JOIN CareProviderType USING (CareProviderTypeID) LEFT JOIN Suffixes USING (SuffixID))");
}

Variant lookUp(Database& database, Call& call)
{
    const std::string list = call.text(0);
    // A table's name cannot be bound as a parameter and goes into the SQL as it is, so only these
    // two exact names get past this check.
    if (list != "Gender" && list != "Suffixes")
        throw Error(ErrorCode::InvalidCall, "There is no lookup list " + list);
    return database.query("SELECT * FROM " + list);
}

// A blank entry or the word "unknown" is stored as NULL, the one form for having no number, which
// a search for "unknown" then finds. Anything else is stored trimmed.
Variant storedSsn(const Variant& entry)
{
    const std::string ssn = text::trim(toStringOrEmpty(entry));
    return ssn.empty() || text::equalsIgnoringCase(ssn, "unknown") ? Variant(Null()) : ssn;
}

// Arguments 2 and 6 are skipped here, as addPatient stores them with the patient. The subscript
// raises an error for one that was not sent, whereas the omitted marker is stored as NULL. A NULL
// last name breaks the table's NOT NULL rule and fails the call.
std::int32_t insertPerson(Database& database, Call& call)
{
    return database.execute(
        R"(INSERT INTO Person (LastName, FirstName, SSN, GenderID, DateOfBirth, MiddleName1, PrimaryPhone,
                               ResidentialPhoneNum1, PrimaryWorkPhone)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {call[0], call[1], storedSsn(call[3]), call[4], call[5], call[7], call[8], call[9], call[10]});
}

Variant addPerson(Database& database, Call& call)
{
    // The key travels as a recordset of one row, whose field is an INT because the selected value
    // is a whole number.
    return database.query("SELECT ? AS PersonID", {insertPerson(database, call)});
}

Variant addPatient(Database& database, Call& call)
{
    // The person is inserted while the parameters are put together, so the PersonID exists before
    // the patient's row needs it. Should the second insert fail, the transaction around the method
    // takes the person back as well. SQLite picks the next free PatientID: on fresh data the
    // highest is 103999, so person 4001 becomes patient 104000.
    const auto id = database.execute("INSERT INTO Patient (PersonID, OrgPatientID, CreatedBy) VALUES (?, ?, ?)",
                                     {insertPerson(database, call), call[6], call[2]});
    return database.query("SELECT ? AS PatientID", {id});
}

/// Someone who is a patient already stays the patient they are.
Variant makePersonIntoPatient(Database& database, Call& call)
{
    // PersonID is unique in Patient, so IGNORE skips someone already there. An unknown person
    // selects no row, and nothing is inserted or reported. The parameters are numbered because the
    // second appears first in the text.
    database.execute(
        "INSERT OR IGNORE INTO Patient (PersonID, CreatedBy) SELECT PersonID, ?2 FROM Person WHERE PersonID = ?1",
        {call[0], call[1]});
    return {};
}

Variant patientIdOfPerson(Database& database, Call& call)
{
    // An Empty result means that no row was found, since PatientID itself cannot be NULL.
    const Variant id = database.value("SELECT PatientID FROM Patient WHERE PersonID = ?", {call[0]});
    if (id.isEmpty())
        throw Error(ErrorCode::InvalidCall, "The person " + call.text(0) + " is not a patient");
    return toString(id);
}

// The table's name becomes part of the SQL, so pass only names fixed in the code.
data::RecordsetPtr blankRecord(Database& database, const std::string& table)
{
    // LIMIT 0 returns no rows but still describes the columns, whose types come from the table's
    // declarations. AddNew then adds a blank record to this recordset alone; the table stays as it
    // is.
    const auto record = database.query("SELECT * FROM " + table + " LIMIT 0");
    record->AddNew();
    return record;
}

// Takes the provider's record in argument 0 and the person's in argument 1, and writes the new
// provider's ID back into argument 4 as text. Each call inserts a new person and a new provider,
// and changes no existing row.
Variant saveProvider(Database& database, Call& call)
{
    const auto provider = objectAs<data::Recordset>(call[0]);
    const auto person = objectAs<data::Recordset>(call[1]);
    // The person goes first because the provider's row needs the key.
    const auto personId = database.execute(
        R"(INSERT INTO Person (LastName, FirstName, MiddleName1, SuffixID, GenderID, DateOfBirth, SSN)
           VALUES (?, ?, ?, ?, ?, ?, ?))",
        {person->value("LastName"), person->value("FirstName"), person->value("MiddleName1"), person->value("SuffixID"),
         person->value("GenderID"), person->value("DateOfBirth"), storedSsn(person->value("SSN"))});
    // The leading NULL lets SQLite choose the CareProviderID: the invented providers run from 501
    // to 540, so the first one saved gets 541. If argument 4 was not sent, the error undoes both
    // inserts.
    call[4] = std::to_string(database.execute("INSERT INTO CareProvider VALUES (NULL, ?, ?, ?, ?, 'On Staff')",
                                              {personId, provider->value("CareProviderTypeID"),
                                               provider->value("Enabled"), provider->value("IsPrimaryCareProvider")}));
    return true;
}

const Topic people([](Site& site) {
    Database& database = site.database();
    database.define(tables);
    // Needs the tables above. Each person follows from n and r: person 1 has r = 20231, so 20231 %
    // 50 = 31 gives Novak and 20231 / 50 % 20 = 4 gives Emilio, with SSN 955-13-0001. Not being a
    // multiple of 10, this person is also patient 100001. Person 100 is no patient but provider
    // 501, of type 100 / 100 % 5 + 1 = 2, and so gets suffix 2, DO.
    database.define(inventedPeople);
    // Fixes the database as the first argument, which leaves a function of the Call alone.
    // bind_front stores copies of what it is given, and std::ref makes it keep a reference to the
    // site's database instead.
    const auto on = [&](auto method) { return std::bind_front(method, std::ref(database)); };

    site.method("QPXLookupProject.QPXLookupServer", "GetAllRows", on(lookUp));
    site.method("QPXRegistration.QPXSearch", "SearchPatient", on(searchPatients));
    site.method("QPXRegistration.QPXSearch", "SearchCareProvider", on(searchProviders));
    site.method("QPXRegistration.QPXPerson", "GetPersonList", on(searchPersons));
    // Builds a new recordset at each call, so what one client fills in does not show up in
    // another's.
    site.method("QPXRegistration.QPXPerson", "GetPersonRecord", [&](Call&) { return blankRecord(database, "Person"); });

    constexpr auto demographics = "QPXRegDemographics.IDemographics";
    site.method(demographics, "AddPerson", on(addPerson));
    site.method(demographics, "AddPatient", on(addPatient));
    site.method(demographics, "MakePersonIntoPatient", on(makePersonIntoPatient));
    site.method(demographics, "GetPatientIDString", on(patientIdOfPerson));

    constexpr auto providers = "QPXBillCareProvider.ICareProvider";
    site.method(providers, "GetAllCareProviderType",
                [&](Call&) { return database.query("SELECT * FROM CareProviderType"); });
    // This record and the one from GetPersonRecord have the fields that saveProvider reads from
    // its first two arguments.
    site.method(providers, "GetCareProvRecord", [&](Call&) { return blankRecord(database, "CareProvider"); });
    site.method(providers, "UpdateCareProviderDetails", on(saveProvider));
});

} // namespace
} // namespace qpx::standins
