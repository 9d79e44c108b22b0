#include "cardiolink/control.h"
#include "cardiolink/patient_database.h"
#include "cardiolink/patient_search.h"
#include "platform/forms/dialogs.h"

namespace qpx::cardiolink {

bool QPXWACtl::PatientExists(Text PatientID) const
{
    return mdw().findPatient(PatientID);
}

bool QPXWACtl::LoadPatient(Text PatientID)
{
    if (!isLoggedOn())
        return false;
    mdw().loadPatient(PatientID);
    mdw().afterLoad();
    return true;
}

ObjectPtr QPXWACtl::GetNewPatientRecord(Text PatientID) const
{
    return PatientExists(PatientID) ? nullptr : workstation::Workstation::newPatientRecord();
}

bool QPXWACtl::AddPatient(const ObjectPtr& pPatient)
{
    mdw().addPatient(pPatient);
    return true;
}

ObjectPtr QPXWACtl::CurrentPatient() const
{
    return mdw().currentPatient();
}

void QPXWACtl::startNew(workstation::TestKind kind)
{
    mdw().requestNewTest(kind);
    mdw().startTest(kind);
}

std::int16_t QPXWACtl::TestExists(Text TestID) const
{
    return isRunning() ? mdw().findTest(TestID) : -1;
}

bool QPXWACtl::LoadTest(Text TestID)
{
    if (!isRunning())
        return false;
    mdw().loadTest(TestID);
    mdw().afterLoad();
    return true;
}

data::RecordsetPtr QPXWACtl::PatientSearch(const Variant& pspatid, const Variant& first, const Variant& middle,
                                           const Variant& last, const Variant& dob, const Variant& SSN)
{
    return searchRelaxing(LoadWAConfig(), toStringOrEmpty(pspatid),
                          {
                              .first = toStringOrEmpty(first),
                              .middle = toStringOrEmpty(middle),
                              .last = toStringOrEmpty(last),
                              .dob = toStringOrEmpty(dob),
                              .ssn = toStringOrEmpty(SSN),
                          });
}

data::RecordsetPtr QPXWACtl::PatientSearchXML(const xml::ElementPtr& node)
{
    return searchByElement(LoadWAConfig(), required(node));
}

data::RecordsetPtr QPXWACtl::WAPatientIDExists(Text PatientID)
{
    return holderOfNumber(LoadWAConfig(), PatientID);
}

data::RecordsetPtr QPXWACtl::patientLookupbyPatID(Text guid)
{
    return patientWithKey(LoadWAConfig(), guid);
}

data::RecordsetPtr QPXWACtl::patientLookupbyTestID(Text Testguid)
{
    return patientOfTest(LoadWAConfig(), Testguid);
}

std::string QPXWACtl::ChangePatientID(Text OldID, Text NewID)
{
    return UpdatePatientNumber(LoadWAConfig(), OldID, NewID);
}

bool QPXWACtl::UpdatePatientInfo(Text PatID, Text FName, Text LName, Text MName, Text SSN, Text sDOB,
                                 std::int16_t iPatSex, std::int16_t iPatRace, std::int16_t iSmoker,
                                 std::int16_t iAsthma)
try {
    updatePatient(LoadWAConfig(), PatID,
                  {
                      .firstName = FName,
                      .middleName = MName,
                      .lastName = LName,
                      .ssn = SSN,
                      .birthDate = sDOB,
                      .sex = iPatSex,
                      .race = iPatRace,
                      .smoker = iSmoker,
                      .asthma = iAsthma,
                  });
    return true;
} catch (const Error& error) {
    forms::showMessage("Error# " + std::to_string(error.number()) + " in UpdatePatientInfo - " + error.description(),
                       "CardioLinkCtl");
    return false;
}

} // namespace qpx::cardiolink
