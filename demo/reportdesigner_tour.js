// Designs one template of each kind with real drags and clicks, and then stores, reopens and runs it.

var designerTour = (function () {
    "use strict";

    const picture = name => demo.screenshot(`reportdesigner-${name}.png`);

    function start(kind, name) {
        user.choose("lstKind", kind);
        user.click("New");
        user.type("txtName", name);
    }

    // Drops an entry of the field list or a tool, and sets properties of the control that it makes.
    function place(entry, section, left, top, properties = {}) {
        user.drop(entry, section, left, top);
        set(properties);
    }

    function set(properties) {
        for (const name of Object.keys(properties)) {
            const box = `Properties.${name}`;
            if ((user.read(box).items || []).includes(properties[name])) {
                user.choose(box, properties[name]);
            } else {
                user.type(box, String(properties[name]));
                user.press("Enter");
            }
        }
    }

    // Drops a calculated field's entry, waits for its wizard and chooses from the wizard's lists.
    function calculate(entry, section, left, choices) {
        let confirmed = false;
        const work = () => {
            for (const list of Object.keys(choices))
                user.choose(list, user.read(list).items.find(item => item.startsWith(choices[list])));
            picture(entry.toLowerCase().replace(/ /g, "-"));
            user.click("OK");
            confirmed = true;
        };
        demo.dialogsOf(() => {
            user.drop(entry, section, left, 0);
            demo.waitUntil(() => confirmed, `the wizard of the ${entry}`);
        }, work);
    }

    // Declines to edit the newest control whose name starts so, and lines its figure up with those above it.
    function alignRight(prefix) {
        const name = user.read("ElementList").items.filter(item => item.startsWith(prefix)).sort().pop();
        demo.dialogsOf(() => user.click(name), "No");
        set({ Alignment: "Right" });
    }

    function expectRefusal(words, action) {
        const texts = demo.dialogsOf(action, "OK").map(dialog => dialog.text);
        demo.check(texts.length === 1 && texts[0].includes(words), `a message about "${words}", not [${texts}]`);
    }

    function deleteControl(name) {
        user.click(name);
        user.press("Delete");
    }

    // A prescription's toolbar has no export, so that one is printed.
    function storeReopenAndRun(name, { printed = false } = {}) {
        const controls = user.read("ElementList").items;
        demo.dialogsOf(() => user.click("Store"), "Yes");
        user.click("New");
        user.click("Reopen");
        demo.checkEqual(user.read("ElementList").items, controls, "the reopened controls");
        picture(name);

        user.click("Store and run");
        picture(`${name}-run`);
        if (printed)
            demo.dialogsOf(() => user.click("Print from the page"), "Front Desk");
        else
            demo.dialogsOf(() => user.click("&PDF"), demo.output(`reportdesigner-${name}.pdf`), "OK");
        user.click("Back to the designer");
    }

    function report() {
        start("Report", "Collections by provider");
        user.type("txtTitle", "Collections by Provider");
        user.type("txtGroupBy", "Provider");
        user.click("Format");
        expectRefusal("Formatting page", () => user.click("Group Header/Footer"));
        expectRefusal("Group Footer", () => user.drop("Subtotal Field", "Detail", 0, 0));

        const [charges, payments, open, perVisit, share] = [2700, 4230, 5760, 7290, 8820];
        const money = { Alignment: "Right", OutputFormat: "#,##0.00" };
        const headings = { Charges: charges, Payments: payments, Open: open, "Open per visit": perVisit, Share: share };
        user.drag("PageHeader.Bottom", 0, 360);
        for (const Caption of Object.keys(headings))
            place("Label", "PageHeader", headings[Caption], 1260, { Caption, Alignment: "Right" });
        place("Patient", "Detail", 270, 0, { Width: 2340 });
        place("Charges", "Detail", charges, 0, money);
        place("Payments", "Detail", payments, 0, money);
        place("Label", "qpxFooter1", 270, 0, { Caption: "Subtotal" });
        place("Label", "ReportFooter", 270, 0, { Caption: "Total" });

        calculate("Template Equation Field", "Detail", open,
                  { cboCalculationField1: "Detail - Charges", cboOperator: "-", cboCalculationField2: "Detail - Payments" });
        alignRight("fldTemplateEquation");
        calculate("Dataset Equation Field", "Detail", perVisit,
                  { cboCalculationField1: "A/R Balance", cboOperator: "/", cboCalculationField2: "Visits" });
        alignRight("fldCalcField");
        calculate("Subtotal Field", "qpxFooter1", charges, { cboSubTotalField: "Charges" });
        alignRight("fldSubtotal");
        calculate("Grand Total Field", "ReportFooter", charges, { cboGrandTotalField: "Charges" });
        alignRight("fldGrandTotal");
        calculate("Percentage Field", "qpxFooter1", share,
                  { cboPercentField1: "qpxFooter1 - Charges", cboPercentField2: "ReportFooter - Charges" });

        user.click("Format");
        expectRefusal("equation fields", () => deleteControl("Field2"));
        user.drag("qpxFooter1.Bottom", 0, 270);
        user.drag("Detail.Bottom", 0, -2520);
        storeReopenAndRun("report");
    }

    function letter() {
        start("Letter", "Balance reminder");
        user.type("RichEdit1", "[!Current Date]\n\nDear [!Patient Name],\n\nOur records show this balance: ");
        user.drop("Balance", "Detail", 2000, 3000);
        expectRefusal("to Letters", () => user.click("Page Header/Footer"));
        storeReopenAndRun("letter");
    }

    function label() {
        start("Label", "Address label");
        ["Patient Name", "Street", "City State Zip"].forEach((column, line) => {
            place(column, "Detail", 0, 270 * line);
            user.drag(`Field${line + 1}.Right`, 2160, 0);
        });
        expectRefusal("to Labels", () => user.click("Report Header/Footer"));
        user.drag("Detail.Bottom", 0, 900);
        storeReopenAndRun("label");
    }

    function claimForm() {
        start("Claim form", "Asthma claim");
        place("Insured Name", "Detail", 900, 2340, { Width: 5400 });
        place("Policy Number", "Detail", 7380, 2340, { Width: 3600 });
        place("Diagnosis", "Detail", 900, 3330);
        place("Total Charge", "Detail", 7380, 3330, { OutputFormat: "#,##0.00" });
        user.drag("imgBackground", 900, 900);

        place("Rule Field", "Detail", 900, 4320);
        user.type("txtRuleColumn", "Diagnosis");
        user.type("txtRuleValue", "J45.20");
        user.click("Add rule");
        place("Label", "Detail", 2430, 4320, { Caption: "Asthma care plan attached", Width: 3600 });
        storeReopenAndRun("claim");
    }

    function prescriptionForm() {
        start("Prescription form", "Plain prescription");
        ["Patient", "Drug", "Directions"].forEach((column, line) => place(column, "Detail", 720, 720 + 360 * line, { Width: 4320 }));
        place("Prescriber: Signature 1", "Detail", 720, 2160);
        expectRefusal("already contains", () => user.drop("Prescriber: Signature 1", "Detail", 720, 3600));
        storeReopenAndRun("prescription", { printed: true });
    }

    function letterhead() {
        start("Letterhead", "Practice letterhead");
        place("Label", "ReportHeader", 0, 270, { Caption: "Marlow Family Practice", Width: 9360, Height: 450, "Font.Size": 18 });
        expectRefusal("required", () => deleteControl("fldRecName"));
        expectRefusal("already contains", () => user.drop("Author: Digitized Signature", "ReportFooter", 4500, 0));
        place("Shape", "Detail", 0, 1080, { Width: 9360, Height: 30 });
        storeReopenAndRun("letterhead");
    }

    return () => [report, letter, label, claimForm, prescriptionForm, letterhead].forEach(design => design());
})();
