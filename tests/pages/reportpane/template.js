include("pane.js");

const files = new ActiveXObject("Scripting.FileSystemObject");
const calls = [];

function PromptForStamping() {
    calls.push("stamp");
}

function InsertPrintAudit(templateId) {
    expectTrue(files.FileExists(`${host.profile}/spool/0001.pdf`), "the print to precede its audit");
    calls.push(templateId);
}

const { id, view } = templates.get("Charges by provider");
pane.PrinterName = "Billing";
pane.printQuantity = 2;
pane.RunCustomTemplate(id, 1002, false, rowsOf(view), false, true, true, "In March");

expectEqual(calls, ["stamp", id]);
expectTrue(pane.bReportPrinted);
