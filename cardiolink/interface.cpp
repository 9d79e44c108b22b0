#include "cardiolink/control.h"
#include "cardiolink/file_link.h"
#include "platform/automation/describe.h"

// Type library CardioLinkCtl {0769B433-E7F3-4258-B8DC-F053A33370E4}, version 118.0.
// Interface _QPXWACtl {22EF1DEF-920D-4AFA-922B-427036317FF8}; events __QPXWACtl {A8694BB8-B27F-4CFC-AAFD-C13AA50B97FD}.

namespace qpx::cardiolink {

namespace {

Variant compareChildren(QPXWACtl&, const xml::ElementPtr& node1, const xml::ElementPtr& node2, std::uint8_t rules)
{
    return CompareChildren(required(node1), required(node2), rules);
}

std::string buildXPath(QPXWACtl&, const xml::ElementPtr& node)
{
    return BuildXPath(required(node));
}

} // namespace

const TypeInfo& QPXWACtl::type() const
{
    static const auto info =
        describe<QPXWACtl>("CardioLinkCtl.QPXWACtl", "{EE278BCB-E151-4FBE-B6CB-C3BBE048F913}")
            .method("ShowWACP", 0x60030009, &QPXWACtl::ShowWACP)
            .method("HideWACP", 0x6003000A, &QPXWACtl::HideWACP)
            .method("BringToFront", 0x6003000B, &QPXWACtl::BringToFront)
            .method("LogIn", 0x6003000C, &QPXWACtl::LogIn, {"username", "password"})
            .method("QuitWACP", 0x6003000D, &QPXWACtl::QuitWACP)
            .method("StartFileLink", 0x60030013, &QPXWACtl::StartFileLink)
            .method("PatientExists", 0x60030014, &QPXWACtl::PatientExists, {"PatientID"})
            .method("LoadPatient", 0x60030015, &QPXWACtl::LoadPatient, {"PatientID"})
            .method("GetNewPatientRecord", 0x60030016, &QPXWACtl::GetNewPatientRecord, {"PatientID"})
            .method("AddPatient", 0x60030017, &QPXWACtl::AddPatient, {"pPatient"})
            .get("CurrentUserName", 0x68030005, &QPXWACtl::CurrentUserName)
            .method("StartNewECG", 0x60030018, &QPXWACtl::StartNewECG)
            .method("StartNewAPBM", 0x60030019, &QPXWACtl::StartNewAPBM)
            .method("StartNewXCG", 0x6003001A, &QPXWACtl::StartNewXCG)
            .method("StartNewSpiro", 0x6003001B, &QPXWACtl::StartNewSpiro)
            .method("TestExists", 0x6003001C, &QPXWACtl::TestExists, {"TestID"})
            .method("LoadTest", 0x6003001D, &QPXWACtl::LoadTest, {"TestID"})
            .get("CPIsHidden", 0x68030004, &QPXWACtl::CPIsHidden)
            .get("CurrentPatient", 0x68030003, &QPXWACtl::CurrentPatient)
            .get("CPIsLoaded", 0x68030002, &QPXWACtl::CPIsLoaded)
            .get("CPIsRunning", 0x68030001, &QPXWACtl::CPIsRunning)
            .get("CPIsLoggedOn", 0x68030000, &QPXWACtl::CPIsLoggedOn)
            .method("GetWAInstallationFolder", 0x6003001E, &QPXWACtl::GetWAInstallationFolder)
            .method("GetWAConnectionString", 0x6003001F, &QPXWACtl::GetWAConnectionString)
            .method("CreateConfigNode", 0x60030021, &QPXWACtl::CreateConfigNode, {byRef("doc")})
            .method("PatientSearch", 0x60030022, &QPXWACtl::PatientSearch,
                    {byRef("pspatid"), byRef("first"), byRef("middle"), byRef("last"), byRef("dob"), byRef("SSN")})
            .method("PatientSearchXML", 0x60030024, &QPXWACtl::PatientSearchXML, {byRef("node")})
            .method("WAPatientIDExists", 0x60030025, &QPXWACtl::WAPatientIDExists, {"PatientID"})
            .method("ChangePatientID", 0x60030027, &QPXWACtl::ChangePatientID, {"OldID", "NewID"})
            .method("UpdatePatientInfo", 0x60030029, &QPXWACtl::UpdatePatientInfo,
                    {"PatID", "FName", "LName", "MName", "SSN", "sDOB", "iPatSex", "iPatRace", "iSmoker", "iAsthma"})
            .method("CompareChildren", 0x6003002D, &compareChildren,
                    {byRef("node1"), byRef("node2"), byRef("comparerules")})
            .method("BuildXPath", 0x6003002E, &buildXPath, {byRef("node")})
            .method("CheckWAConfigFile", 0x6003002F, &QPXWACtl::CheckWAConfigFile)
            .method("patientLookupbyPatID", 0x60030030, &QPXWACtl::patientLookupbyPatID, {byRef("guid")})
            .method("patientLookupbyTestID", 0x60030031, &QPXWACtl::patientLookupbyTestID, {byRef("Testguid")})
            .method("GetWAFLPath", 0x60030032, &QPXWACtl::GetWAFLPath)
            .event("ECGTestChanged", 1, &QPXWACtl::ECGTestChanged, {"TestID"})
            .event("SPRTestChanged", 2, &QPXWACtl::SPRTestChanged, {"TestID"})
            .event("HLTTestChanged", 3, &QPXWACtl::HLTTestChanged, {"TestID"})
            .event("ABPTestChanged", 4, &QPXWACtl::ABPTestChanged, {"TestID"})
            .event("XCGTestChanged", 5, &QPXWACtl::XCGTestChanged, {"TestID"})
            .event("NewECGTestComplete", 6, &QPXWACtl::NewECGTestComplete, {"TestID"})
            .event("NewSPRTestComplete", 7, &QPXWACtl::NewSPRTestComplete, {"TestID"})
            .event("NewHLTTestComplete", 8, &QPXWACtl::NewHLTTestComplete, {"TestID"})
            .event("NewABPTestComplete", 9, &QPXWACtl::NewABPTestComplete, {"TestID"})
            .event("NewXCGTestComplete", 10, &QPXWACtl::NewXCGTestComplete, {"TestID"})
            .event("ECGInterpChanged", 11, &QPXWACtl::ECGInterpChanged, {"TestID"})
            .event("SPRInterpChanged", 12, &QPXWACtl::SPRInterpChanged, {"TestID"})
            .event("HLTInterpChanged", 13, &QPXWACtl::HLTInterpChanged, {"TestID"})
            .event("ABPInterpChanged", 14, &QPXWACtl::ABPInterpChanged, {"TestID"})
            .event("XCGInterpChanged", 15, &QPXWACtl::XCGInterpChanged, {"TestID"})
            .event("PatientUpdated", 16, &QPXWACtl::PatientUpdated, {"PatientID", "Smoker", "Asthma"})
            .event("WAQuit", 17, &QPXWACtl::WAQuit);
    return info;
}

} // namespace qpx::cardiolink
