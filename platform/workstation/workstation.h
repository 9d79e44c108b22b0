#pragma once

#include "platform/automation/object.h"

// The cardiology workstation, an outside program. workstation.cpp alone knows which of its members does what.

namespace qpx::workstation {

/// The workstation has further kinds, which we leave alone.
enum class TestKind : std::int32_t { RestingEcg = 1, Spirometry = 2, ExerciseEcg = 3, BloodPressure = 4, Holter = 7 };

/// A test that the workstation reports on. Each read asks the workstation.
class Test {
public:
    explicit Test(ObjectPtr test) : test_(std::move(test)) {}

    std::string id() const;
    TestKind kind() const;

private:
    ObjectPtr test_;
};

struct PatientUpdate {
    std::string number;
    std::int16_t smoking;
    std::int16_t asthma;
};

/// A hold on the workstation's main object. Letting go of it does not make the workstation quit.
class Workstation {
public:
    /// The workstation that is running. Where none is, or none can be started, the cannot-create-object error.
    static std::shared_ptr<Workstation> attach();
    static std::shared_ptr<Workstation> start();
    /// An empty patient record, which the workstation does not know yet.
    static ObjectPtr newPatientRecord();

    explicit Workstation(ObjectPtr application);

    void show();
    void hide();
    void bringToFront();
    void quit();

    /// Whether the request was accepted, which does not yet mean that the user is logged on.
    bool logOn(const std::string& user, const std::string& password);
    bool isLoggedOn();
    std::string currentUserName();

    bool findPatient(const std::string& number);
    void loadPatient(const std::string& number);
    void addPatient(const ObjectPtr& record);
    /// Nothing when no patient is open.
    ObjectPtr currentPatient();

    /// A new test is first requested and then started.
    void requestNewTest(TestKind kind);
    void startTest(TestKind kind);
    bool findTest(const std::string& id);
    void loadTest(const std::string& id);

    /// Follows each load of a patient or a test.
    void afterLoad();

    // A handler may release this object.
    Event<> OnQuit;
    Event<const Test&> OnNewTest;
    Event<const Test&> OnNewInterpretation;
    Event<const Test&> OnUpdateTest;
    Event<const PatientUpdate&> OnUpdatePatient;

private:
    void listen(std::string_view event, std::function<void(const ObjectPtr& subject)> handler);

    ObjectPtr application_;
    std::vector<ScopedConnection> listeners_;
};

} // namespace qpx::workstation
