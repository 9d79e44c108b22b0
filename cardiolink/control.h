#pragma once

#include "cardiolink/settings_file.h"
#include "platform/data/recordset.h"
#include "platform/forms/user_control.h"
#include "platform/workstation/workstation.h"

namespace qpx::cardiolink {

/// The bridge between a page and the cardiology workstation. Its members are defined by topic: session.cpp sets up and
/// holds the workstation, relays.cpp passes its events on, and records.cpp deals with patients and tests.
class QPXWACtl : public forms::UserControl {
public:
    using Text = const std::string&;
    using TestEvent = Event<Text>;

    QPXWACtl();

    const TypeInfo& type() const override;

    /// Mends the file-link configuration, attaches to the workstation or starts it, and hides it once the user is in.
    bool LogIn(Text username, Text password);
    void ShowWACP();
    void HideWACP();
    void BringToFront();
    Variant QuitWACP();
    bool StartFileLink();

    Variant CPIsLoaded() const { return installed_; }
    Variant CPIsRunning() const { return isRunning(); }
    Variant CPIsHidden() const { return hidden_; }
    Variant CPIsLoggedOn() const { return isLoggedOn(); }
    Variant CurrentUserName() const;

    bool PatientExists(Text PatientID) const;
    bool LoadPatient(Text PatientID);
    /// Nothing when the workstation already has the patient.
    ObjectPtr GetNewPatientRecord(Text PatientID) const;
    bool AddPatient(const ObjectPtr& pPatient);
    ObjectPtr CurrentPatient() const;

    void StartNewECG() { startNew(workstation::TestKind::RestingEcg); }
    void StartNewAPBM() { startNew(workstation::TestKind::BloodPressure); }
    void StartNewXCG() { startNew(workstation::TestKind::ExerciseEcg); }
    void StartNewSpiro() { startNew(workstation::TestKind::Spirometry); }
    /// 1 or 0; -1 while the workstation cannot be asked.
    std::int16_t TestExists(Text TestID) const;
    bool LoadTest(Text TestID);

    Variant GetWAInstallationFolder() { return LoadWAConfig().installationFolder(); }
    std::string GetWAConnectionString() { return LoadWAConfig().connectionString(); }
    Variant GetWAFLPath() { return LoadWAConfig().imageFolder(); }
    Variant CreateConfigNode(const Variant& doc);
    /// False when the file-link configuration had to be rewritten.
    bool CheckWAConfigFile();

    data::RecordsetPtr PatientSearch(const Variant& pspatid, const Variant& first, const Variant& middle,
                                     const Variant& last, const Variant& dob, const Variant& SSN);
    data::RecordsetPtr PatientSearchXML(const xml::ElementPtr& node);
    data::RecordsetPtr WAPatientIDExists(Text PatientID);
    data::RecordsetPtr patientLookupbyPatID(Text guid);
    data::RecordsetPtr patientLookupbyTestID(Text Testguid);
    std::string ChangePatientID(Text OldID, Text NewID);
    /// Shows an error to the user and gives false, where the other members raise it.
    bool UpdatePatientInfo(Text PatID, Text FName, Text LName, Text MName, Text SSN, Text sDOB, std::int16_t iPatSex,
                           std::int16_t iPatRace, std::int16_t iSmoker, std::int16_t iAsthma);

    TestEvent ECGTestChanged, SPRTestChanged, HLTTestChanged, ABPTestChanged, XCGTestChanged;
    TestEvent NewECGTestComplete, NewSPRTestComplete, NewHLTTestComplete, NewABPTestComplete, NewXCGTestComplete;
    TestEvent ECGInterpChanged, SPRInterpChanged, HLTInterpChanged, ABPInterpChanged, XCGInterpChanged;
    /// PatientID, Smoker and Asthma.
    Event<Text, std::int16_t, std::int16_t> PatientUpdated;
    Event<> WAQuit;

private:
    bool ConnectWACP();
    void relayEvents();
    void QPXoMDW_OnQuit();
    void QPXoMDW_OnNewTest(const workstation::Test& test);
    void QPXoMDW_OnNewInterpretation(const workstation::Test& test);
    void QPXoMDW_OnUpdateTest(const workstation::Test& test);
    void QPXoMDW_OnUpdatePatient(const workstation::PatientUpdate& patient);

    bool isRunning() const { return QPXoMDW != nullptr; }
    bool isLoggedOn() const { return isRunning() && mdw().isLoggedOn(); }
    /// Ask anew for each operation: the workstation may quit during any of them.
    workstation::Workstation& mdw() const { return required(QPXoMDW); }
    void startNew(workstation::TestKind kind);
    const SettingsFile& LoadWAConfig();

    const bool installed_;
    /// What we last asked for, not what the workstation shows.
    bool hidden_ = false;
    std::shared_ptr<workstation::Workstation> QPXoMDW;
    std::optional<SettingsFile> settings_;
};

} // namespace qpx::cardiolink
