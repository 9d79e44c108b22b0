include("sample_templates.js");

// The viewer calls these after it has printed a saved template.
var printAudits = [];

function PromptForStamping() {
    alert("The printed accounts would now be stamped.");
}

function InsertPrintAudit(templateId) {
    printAudits.push(templateId);
    furniture.status(`The print of template ${templateId} has been audited`);
}

demo.page("Report viewer", {
    open() {
        const list = "List of charges";
        const templateTypes = { reports: 1002, rxforms: 1004, "correspondence letterheads": 1005 };
        const exec = demo.callObject();
        const templates = this.templates = sampleTemplates.store(exec);
        const rowsOf = (view, templateId) => exec.QPXEXEC("StandIn.Reports", "Rows", view, templateId);
        let pane = null;

        // A control keeps the toolbar and the way of printing of what it has shown, so each report gets a new one.
        const show = demo.reporting(name => {
            if (pane)
                release(pane);
            pane = this.pane = embed("Ledgerscope.ctlReportPane");
            pane.XMLExecObject = exec;
            furniture.status(name === list ? "Click a heading to sort the list" : "");
            if (name === list)
                return pane.BuildReport(rowsOf("dsCharges"), true, false);

            const { id, kind, view } = templates.get(name);
            pane.RunCustomTemplate(id, templateTypes[kind] || 1000, true, rowsOf(view, id), false, false, false,
                                   "Service dates in March 2024", kind === "claimforms", -1, undefined, false,
                                   "forms\\claim.jpg", true);
        });

        furniture.label("Report");
        furniture.list("lstReport", [list, ...templates.keys()], show);
        furniture.button("Print from the page", demo.reporting(() => pane.PrintReport()));
        show(list);
    },

    tour() {
        const rows = () => user.read("arv").cells;
        const exportAs = (tool, name) => {
            demo.dialogsOf(() => user.click(tool), demo.output(name), "OK");
            demo.check(this.pane.bReportExported, `${name} to be written`);
        };
        const exportAll = name => {
            exportAs("&Excel", `${name}.xls`);
            exportAs("&Word", `${name}.rtf`);
            exportAs("&PDF", `${name}.pdf`);
        };

        user.click("Patient");
        demo.checkEqual(rows()[1][2], "Baptiste, Léon", "the first patient of the sorted list");
        demo.screenshot("reportpane-list.png");
        exportAll("reportpane-list");

        user.choose("lstReport", "Charges by provider");
        demo.check(rows().some(row => row.includes("75.00%")), "the second provider's share");
        demo.dialogsOf(() => user.click("&Print"), "Front Desk");
        demo.checkEqual(printAudits.pop(), this.templates.get("Charges by provider").id, "the audited template");
        demo.screenshot("reportpane-template.png");
        exportAll("reportpane-template");

        user.choose("lstReport", "Referral letter");
        demo.screenshot("reportpane-letter.png");
        exportAs("&PDF", "reportpane-letter.pdf");

        user.choose("lstReport", "Insurance claim");
        demo.screenshot("reportpane-claim.png");
        exportAll("reportpane-claim");

        user.choose("lstReport", "Prescription");
        user.choose("ZoomBox", "Whole Page");
        demo.screenshot("reportpane-prescription.png");
    },
});
