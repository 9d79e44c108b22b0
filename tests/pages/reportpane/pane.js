// What the viewer's pages share: the control, its call object and the server's sample templates.

include("../expect.js");
include("../../../demo/sample_templates.js");

var exec = new ActiveXObject("QPXXMLClient.QPXExecute");
exec.Document = document;
exec.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");

var templates = sampleTemplates.store(exec);
var pane = embed("Ledgerscope.ctlReportPane");
pane.XMLExecObject = exec;

function rowsOf(view) {
    return exec.QPXEXEC("StandIn.Reports", "Rows", view);
}

function exportTo(tool, name) {
    user.onDialog = dialog => (dialog.kind === "save" ? `${host.profile}/${name}` : "OK");
    user.click(tool);
    expectTrue(pane.bReportExported, `the export of ${tool}`);
}
