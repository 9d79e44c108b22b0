demo.page("Cardiology workstation", {
    open() {
        const bridge = embed("CardioLinkCtl.QPXWACtl");
        const button = (caption, action) => furniture.button(caption, demo.reporting(action));
        const box = (caption, name, text) => {
            furniture.label(caption);
            return furniture.textBox(name, text, 1500);
        };
        const say = line => (this.log.text += `${line}\n`);

        furniture.newRow();
        const username = box("User", "txtUser", "ann");
        button("Log in", () => {
            const accepted = bridge.LogIn(username.text, "demo");
            say(accepted ? `${bridge.CurrentUserName} is logged on.` : "The workstation refused the log-in.");
        });
        button("Quit workstation", () => bridge.QuitWACP());

        furniture.newRow();
        const number = box("Number", "txtNumber", "");
        const first = box("First name", "txtFirst", "");
        const last = box("Last name", "txtLast", "O'Neil");
        const born = box("Born", "txtBorn", "");

        furniture.newRow();
        button("Search", () => {
            const found = bridge.PatientSearch(number.text, first.text, "", last.text, born.text, "");
            say(`${found ? found.RecordCount : "None"} found.`);
            for (; found && !found.EOF; found.MoveNext()) {
                const [id, family, given, birth] = ["PatNumber", "PatLastName", "PatFirstName", "PatDOB"].map(
                    name => found.Fields(name).Value);
                say(`    ${id}  ${family}, ${given}  ${birth ? birth.toDateString() : ""}`);
            }
        });
        button("Load or add patient", () => {
            const record = bridge.GetNewPatientRecord(number.text);
            if (record) {
                record.Number = number.text;
                record.FirstName = first.text;
                record.LastName = last.text;
                record.BirthDate = born.text || null;
                bridge.AddPatient(record);
            }
            if (bridge.LoadPatient(number.text))
                say(`${bridge.CurrentPatient.FirstName} ${bridge.CurrentPatient.LastName} is open.`);
        });
        for (const { caption, start, event } of this.tests) {
            button(caption, () => bridge[start]());
            bridge.attachEvent(event, id => {
                const patient = bridge.patientLookupbyTestID(id);
                say(`${caption} complete for patient ${patient.Fields("PatNumber").Value}: test ${id}`);
            });
        }
        bridge.attachEvent("WAQuit", () => say("The workstation has quit."));

        this.log = furniture.output("txtLog");
        furniture.status("Searching needs only the workstation's database. Log in and load a patient to start a test.");
    },

    tests: [
        { caption: "Resting ECG", start: "StartNewECG", event: "NewECGTestComplete" },
        { caption: "Spirometry", start: "StartNewSpiro", event: "NewSPRTestComplete" },
        { caption: "Stress ECG", start: "StartNewXCG", event: "NewXCGTestComplete" },
        { caption: "Blood pressure", start: "StartNewAPBM", event: "NewABPTestComplete" },
    ],

    tour() {
        const step = (button, line) => {
            user.click(button);
            demo.waitUntil(() => user.read("txtLog").text.includes(line), `the log to say "${line}"`);
        };
        step("Search", "10002  O'Neil, Sean");
        step("Log in", "ann is logged on.");

        user.type("txtNumber", "10005");
        user.type("txtFirst", "Niamh");
        user.type("txtLast", "D'Arcy");
        user.type("txtBorn", "7/4/1990");
        step("Load or add patient", "Niamh D'Arcy is open.");
        for (const { caption } of this.tests)
            step(caption, `${caption} complete for patient 10005`);

        step("Quit workstation", "The workstation has quit.");
        demo.screenshot("cardiolink.png");
    },
});
