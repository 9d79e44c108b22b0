// Stands in for the cardiology workstation, on the database that the registry names. It has no window, lets in anyone
// who gives a name and a password, and completes each test a moment after it was started.

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/data/database.h"
#include "platform/system/clock.h"
#include "platform/system/registry.h"

#include <cstdio>

namespace qpx::standins {

namespace {

// Names the class in its description and registration, keys the running instance and is the source
// given in refusals, so these uses have to keep the same text.
constexpr auto applicationClass = "CCMDW.MDW";
constexpr auto patientClass = "{F58DC0C0-EE83-11D2-A108-002018805EC4}";
constexpr system::Milliseconds testDuration{200};

Error refusal(const std::string& reason)
{
    return {static_cast<std::int32_t>(ErrorCode::Unspecified), applicationClass, reason};
}

// Reads the registry and builds a new connection at each call, so a changed value counts from the
// next query on. With Provider set to SQLite and Data Source to c:\MDW\mdw.sqlite, the string is
// Provider=SQLite;Data Source=c:\MDW\mdw.sqlite; with a semicolon after each part.
data::Database database()
{
    const auto registered = [](const std::string& name) {
        constexpr auto key = R"(SOFTWARE\Cardio Control\MDW\ConnectionString)";
        return name + "=" + toString(system::readRegistry(system::Hive::LocalMachine, key, name)) + ";";
    };
    return data::Database(registered("Provider") + registered("Data Source"));
}

// A client creates this record through patientClass and hands it to AddPatient, or receives one
// from CurrentPatient. It has no link to its row: setting a property writes nothing to the
// database.
struct Patient : Object {
    const TypeInfo& type() const override
    {
        static const auto info = describe<Patient>("CcBase.Patient", patientClass)
                                     .property("Number", &Patient::Number)
                                     .property("FirstName", &Patient::FirstName)
                                     .property("LastName", &Patient::LastName)
                                     .property("BirthDate", &Patient::BirthDate)
                                     .property("Smoking", &Patient::Smoking)
                                     .property("Astma", &Patient::Astma);
        return info;
    }

    std::string Number;
    std::string FirstName;
    std::string LastName;
    // Null stands for a birth date that is not given, and AddPatient passes it on without a
    // conversion.
    Variant BirthDate = Null();
    Variant Smoking = 0;
    Variant Astma = 0;
};

struct Test : Object {
    Test(std::string id, std::int32_t kind) : ID(std::move(id)), Kind(kind) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<Test>("CcBase.Test").get("ID", &Test::ID).get("Kind", &Test::Kind);
        return info;
    }

    std::string ID;
    std::int32_t Kind;
};

struct User : Object {
    explicit User(std::string name) : Name(std::move(name)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<User>("CcBase.User").get("Name", &User::Name);
        return info;
    }

    std::string Name;
};

// Holds one open patient, at most one requested kind of test, and the alarms of started tests. A
// test goes from LoadPatient or LoadTest through NewTest and StartTest to complete(), which the
// clock calls. None of these steps looks at user_, so a client that cares about the log-on has to
// ask IsLoggedOn itself.
class Application : public Object {
public:
    const TypeInfo& type() const override
    {
        static const auto info = describe<Application>(applicationClass)
                                     .method("ShowWindow", [](Application& self) { self.visible_ = true; })
                                     .method("HideWindow", [](Application& self) { self.visible_ = false; })
                                     .method("BringToFront", [](Application&) {})
                                     .method("Refresh", [](Application&) {})
                                     .get("Visible", &Application::visible_)
                                     .method("Quit", &Application::Quit)
                                     .method("LogOn", &Application::LogOn, {"User", "Password"})
                                     .get("IsLoggedOn", [](Application& self) { return self.user_ != nullptr; })
                                     .get("CurrentUser", &Application::user_)
                                     .method("FindPatient", &Application::FindPatient, {"Number"})
                                     .method("LoadPatient", &Application::LoadPatient, {"Number"})
                                     .method("AddPatient", &Application::AddPatient, {"Patient"})
                                     .get("CurrentPatient", &Application::CurrentPatient)
                                     .method("NewTest", &Application::NewTest, {"Kind"})
                                     .method("StartTest", &Application::StartTest, {"Kind"})
                                     .method("FindTest", &Application::FindTest, {"ID"})
                                     .method("LoadTest", &Application::LoadTest, {"ID"})
                                     .event("OnQuit", &Application::OnQuit)
                                     .event("OnNewTest", &Application::OnNewTest, {"Test"})
                                     .event("OnNewInterpretation", &Application::OnNewInterpretation, {"Test"})
                                     .event("OnUpdateTest", &Application::OnUpdateTest, {"Test"})
                                     .event("OnUpdatePatient", &Application::OnUpdatePatient, {"Patient"});
        return info;
    }

private:
    using Text = const std::string&;

    // The state is taken down before OnQuit is raised: a handler finds no user, no test under way
    // and the running-object entry already emptied.
    void Quit()
    {
        testsUnderWay_.clear();
        user_.reset();
        registerRunningObject(applicationClass, {});
        OnQuit();
    }

    bool LogOn(Text name, Text password)
    {
        // A refused log-on also ends the session before it: LogOn("ann", "") returns false and
        // leaves user_ null even if someone was logged on.
        user_ = name.empty() || password.empty() ? nullptr : std::make_shared<User>(name);
        return user_ != nullptr;
    }

    /// The key of the patient that the query finds; Empty if it finds none.
    static Variant keyFrom(std::string_view query, Text parameter)
    {
        const auto rows = database().query(query, {parameter});
        return rows->eof() ? Variant() : rows->value(0);
    }

    static Variant keyOfPatient(Text number)
    {
        return keyFrom("SELECT PatID FROM Patient WHERE PatNumber = ?", number);
    }
    // Yields the key of the patient, not of the test, which is why LoadTest opens the patient to
    // whom the test belongs.
    static Variant keyOfTested(Text id) { return keyFrom("SELECT patid FROM test WHERE tstid = ?", id); }

    bool FindPatient(Text number) { return !keyOfPatient(number).isEmpty(); }
    bool FindTest(Text id) { return !keyOfTested(id).isEmpty(); }
    // An unknown number makes openPatient_ Empty, which closes the patient open until then, and
    // NewTest refuses afterwards.
    void LoadPatient(Text number) { openPatient_ = keyOfPatient(number); }
    void LoadTest(Text id) { openPatient_ = keyOfTested(id); }

    void AddPatient(const ObjectPtr& record)
    {
        const auto patient = objectAs<Patient>(record);
        // The empty number is ruled out first, which spares the query. Adding a patient does not
        // open them; that takes a LoadPatient.
        if (patient->Number.empty() || FindPatient(patient->Number))
            throw refusal("A new patient needs a number of their own.");
        // The values must follow the order of the columns named here. PatID is not among them and
        // is left to the table.
        database().execute("INSERT INTO Patient (PatNumber, PatFirstName, PatLastName, PatDOB, PatSmoking, PatAstma, "
                           "PatLastModified) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {patient->Number, patient->FirstName, patient->LastName,
                            patient->BirthDate.isNull() ? Variant(Null()) : toDate(patient->BirthDate),
                            patient->Smoking, patient->Astma, system::clock().now()});
    }

    // Queries afresh and fills a new record at each call, so a client sees the row as it is now.
    // The result is null when no row has the key.
    ObjectPtr CurrentPatient()
    {
        const auto row = database().query("SELECT * FROM Patient WHERE PatID = ?", {openPatient_});
        if (row->eof())
            return nullptr;
        const auto patient = std::make_shared<Patient>();
        patient->Number = toString(row->value("PatNumber"));
        patient->FirstName = toStringOrEmpty(row->value("PatFirstName"));
        patient->LastName = toStringOrEmpty(row->value("PatLastName"));
        patient->BirthDate = row->value("PatDOB");
        patient->Smoking = row->value("PatSmoking");
        patient->Astma = row->value("PatAstma");
        return patient;
    }

    void NewTest(std::int32_t kind)
    {
        if (openPatient_.isEmpty())
            throw refusal("No patient is open.");
        // A second request replaces the first, so only the latest kind can be started.
        requestedKind_ = kind;
    }

    void StartTest(std::int32_t kind)
    {
        // The exchange uses up the request whether or not it matches: after NewTest(1),
        // StartTest(4) throws, and so does a following StartTest(1), until NewTest is called
        // again. Without a request, the empty optional differs from every kind.
        if (std::exchange(requestedKind_, std::nullopt) != kind)
            throw refusal("No test of this kind has been requested.");
        // The patient is copied now, so the test is stored for the right person even if another
        // one is opened before the alarm rings.
        const auto ring = [this, kind, patient = openPatient_] { complete(kind, patient); };
        testsUnderWay_.push_back(system::clock().setAlarm(testDuration, ring));
    }

    // Runs from the alarm, where no client call is waiting for an error; hence the try around the
    // whole body, which reports to stderr instead.
    void complete(std::int32_t kind, Variant patient)
    try {
        // A handler of OnNewTest may give up the last other reference to the application, so one
        // is held until the body ends.
        const auto alive = keepAlive();
        data::Database connection = database();
        // Makes 32 hexadecimal digits from 16 random bytes. Both functions are SQLite's own, so
        // this step needs that database behind the connection.
        const std::string id = toString(connection.query("SELECT hex(randomblob(16))")->value(0));
        // Without column names the values go in by position. The row exists before the event is
        // raised, so a handler can pass the ID to LoadTest at once.
        connection.execute("INSERT INTO test VALUES (?, ?, ?)", {id, patient, kind});
        OnNewTest(std::make_shared<Test>(id, kind));
    } catch (const Error& error) {
        std::fprintf(stderr, "The simulated workstation lost a test: %s\n", error.what());
    }

    Event<> OnQuit;
    Event<ObjectPtr> OnNewTest;
    // Only an operator at the real workstation causes these three.
    Event<ObjectPtr> OnNewInterpretation;
    Event<ObjectPtr> OnUpdateTest;
    Event<ObjectPtr> OnUpdatePatient;

    bool visible_ = true;
    ObjectPtr user_;
    Variant openPatient_;
    std::optional<std::int32_t> requestedKind_;
    std::vector<std::unique_ptr<system::Alarm>> testsUnderWay_;
};

ObjectPtr startApplication()
{
    const auto application = std::make_shared<Application>();
    registerRunningObject(applicationClass, application);
    return application;
}

} // namespace

} // namespace qpx::standins

void qpxRegisterClasses()
{
    using namespace qpx::standins;
    // The application needs a factory because starting it also has to enter it as the running
    // object. Test and User are not registered, since clients only receive them from the
    // application.
    qpx::registerClass(applicationClass, startApplication);
    qpx::registerClass<Patient>(patientClass);
}
