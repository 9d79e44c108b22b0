include("pane.js");

const { id, view } = templates.get("Insurance claim");
pane.RunCustomTemplate(id, 1000, false, rowsOf(view), false, false, false, "", true, -1, "", false, "forms\\claim.jpg");

expectTrue(new ActiveXObject("Scripting.FileSystemObject").FileExists(`c:\\temp\\image${id}.jpg`), "the picture's file");
pane.PrintReport("Front Desk");
