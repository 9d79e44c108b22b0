include("../expect.js");

const bridge = embed("CardioLinkCtl.QPXWACtl");
const events = [];
for (const name of ["NewECGTestComplete", "NewSPRTestComplete", "NewXCGTestComplete", "NewABPTestComplete", "WAQuit"])
    bridge.attachEvent(name, id => events.push({ name, id }));

expectEqual([bridge.CPIsLoaded, bridge.CPIsRunning], [true, false]);
expectTrue(bridge.LogIn("ann", "secret"), "the log-in to succeed");
expectEqual([bridge.CPIsLoggedOn, bridge.CPIsHidden, bridge.CurrentUserName], [true, true, "ann"]);
bridge.ShowWACP();
expectEqual([bridge.CPIsHidden, bridge.CurrentPatient], [false, null]);

expectEqual(bridge.GetNewPatientRecord("10001"), null);
const record = bridge.GetNewPatientRecord("20'01");
record.Number = "20'01";
record.LastName = "D'Arcy";
record.BirthDate = new Date(1990, 6, 4);
expectEqual(bridge.PatientExists("20'01"), false);
expectTrue(bridge.AddPatient(record) && bridge.LoadPatient("20'01"), "the patient to be added and loaded");
expectEqual(bridge.CurrentPatient.LastName, "D'Arcy");
expectEqual(bridge.PatientSearch("", "", "", "", "7/4/1990", "").Fields("PatNumber").Value, "20'01");

const starts = { StartNewECG: "ECG", StartNewSpiro: "SPR", StartNewXCG: "XCG", StartNewAPBM: "ABP" };
for (const start of Object.keys(starts)) {
    bridge[start]();
    for (let waited = 0; events.length === 0 && waited < 10000; waited += 20)
        user.wait(20);
    const { name, id } = events.pop();
    expectEqual(name, `New${starts[start]}TestComplete`);
    expectEqual([bridge.TestExists(id), bridge.LoadTest(id)], [1, true]);
    expectEqual(bridge.patientLookupbyTestID(id).Fields("PatLastName").Value, "D'Arcy");
}
expectEqual(bridge.TestExists("unknown"), 0);

bridge.QuitWACP();
expectEqual(events, [{ name: "WAQuit", id: undefined }]);
expectEqual([bridge.CPIsRunning, bridge.TestExists("T1")], [false, -1]);
