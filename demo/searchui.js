// The patient search: finds, sorts, chooses and adds patients, persons and care providers.

(function () {
    "use strict";

    const modes = { Patients: 1, Persons: 2, "Care providers": 3, "Patients or persons": 4 };

    function embedSearch(mode) {
        const search = embed("QPXSearchUI.CtlSearch");
        search.XMLExecuteObject = demo.callObject();
        Object.assign(search, { SiteID: 1, UserID: 4, SessionID: "demo" });
        search.SearchType = mode;
        search.ServerName = document.location.hostname;
        search.loadMutex = true;

        for (const confirmed of ["DblClkPatient", "DblClkPerson", "DblClkProvider"]) {
            search.attachEvent(confirmed, () => {
                const becomesPatient = search.ChangeToPatient;
                const [id, lastName, firstName] = search.GetSelected();
                if (id !== undefined)
                    furniture.status(`${becomesPatient ? "Now a patient" : "Chosen"}: ${firstName} ${lastName}, ${id}`);
            });
        }
        return search;
    }

    function add(search) {
        const id = search.Add();
        if (id)
            furniture.status(`Added as ${id}`);
        else if (search.ChangeToPatient)
            furniture.status("Choose the person who is to become a patient.");
    }

    const rows = () => user.read("grdResults").cells.slice(1);
    const status = () => user.read("lblStatus").text;

    function enter(fields) {
        user.click("Clear");
        for (const name of Object.keys(fields))
            user.type(name, fields[name]);
    }

    const addAnswering = (...answers) => demo.dialogsOf(() => user.click("Add new"), ...answers).map(box => box.text);

    function findSortAndChoose() {
        user.type("txtLName", "O'Br");
        user.press("Enter");
        demo.check(rows().length > 20 && rows().every(row => row[1] === "O'Brien"), "the O'Briens");

        user.choose("cmbSort", "DOB");
        const births = rows().filter(row => row[6]).map(row => Date.parse(row[6]));
        demo.check(births.every((birth, i) => i === 0 || births[i - 1] <= birth), "the oldest patient first");

        user.press("Tab");
        user.press("Down");
        user.press("Down");
        user.press("Enter");
        const [id, , firstName] = rows()[2];
        demo.checkEqual(status(), `Chosen: ${firstName} O'Brien, ${id}`, "the status");
        demo.screenshot("search-patients.png");
    }

    function addPatient() {
        const ssn = "999010001";
        enter({ txtLName: "Quill", txtFName: "Imogen", txtDOB: "04171986", txtSSSN: ssn, txtHomePhone: "2065550142" });
        user.choose("cmbGender", "Female");
        demo.checkEqual(addAnswering(), [], "the messages");
        const id = status().replace("Added as ", "");

        enter({ txtLName: "quill" });
        user.click("cmdSearch");
        demo.checkEqual(rows().map(row => row.slice(0, 9)),
            [[id, "Quill", "Imogen", "", "999-01-0001", "F", "04/17/1986", "", "(206) 555-0142"]], "the new patient");

        enter({ txtLName: "Quill", txtFName: "Imogen", txtSSSN: ssn });
        demo.check(/SSN already exists/.test(addAnswering("OK")), "the SSN to be refused");
    }

    function turnPersonIntoPatient(page) {
        page.show("Persons");
        const person = { txtLName: "Sparrow", txtFName: "Tobias" };
        enter(person);
        user.type("txtSSSN", "999-01-0002");
        demo.checkEqual(addAnswering(), [], "the messages");
        enter({ txtLName: "Ha" });
        user.press("Enter");
        demo.screenshot("search-persons.png");

        page.show("Patients");
        enter(person);
        demo.check(/a matching Person was found/.test(addAnswering("Yes", "No")), "the person to be offered");
        user.doubleClick("grdResults", { row: 1, col: 1 });
        const id = status().replace("Now a patient: Tobias Sparrow, ", "");

        page.show("Patients or persons");
        user.click("rdoPatient");
        user.type("txtPatientID", id);
        user.press("Enter");
        demo.checkEqual(rows().map(row => row[4]), ["999-01-0002"], "the new patient's SSN");
        demo.screenshot("search-choice.png");
    }

    function addProvider(page) {
        page.show("Care providers");
        enter({ txtLName: "Ashgrove", txtFName: "Nell", txtDOB: "9.3.78", txtSSSN: "999010003" });
        user.choose("cmbSuffix", "NP");
        user.choose("cmbCareProviderType", "Nurse Practitioner");
        demo.checkEqual(addAnswering(), [], "the messages");
        const id = status().replace("Added as ", "");

        enter({});
        user.choose("cmbCareProviderType", "Nurse Practitioner");
        user.press("Enter");
        user.choose("cmbSortProvider", "Name");
        demo.checkEqual(rows().find(row => row[0] === id).slice(1, 9),
            ["Ashgrove", "Nell", "", "NP", "Nurse Practitioner", "999-01-0003", "U", "09/03/1978"], "the new provider");
        demo.screenshot("search-providers.png");
    }

    demo.page("Patient search", {
        open() {
            let search = null;
            // A control that has searched care providers keeps their fields, so each mode gets a new one.
            const changeMode = title => {
                if (search)
                    release(search);
                search = embedSearch(modes[title]);
            };
            furniture.label("Find");
            furniture.list("cmbMode", Object.keys(modes), demo.reporting(changeMode));
            furniture.button("Add new", demo.reporting(() => add(search)));
            furniture.button("Clear", () => search.ClearEntryScreen());
            furniture.label("Enter searches for what you have typed, and then chooses the selected row.");
            changeMode("Patients");
        },

        show: title => user.choose("cmbMode", title),

        tour() {
            findSortAndChoose();
            addPatient();
            turnPersonIntoPatient(this);
            addProvider(this);
        },
    });
})();
