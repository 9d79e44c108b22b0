include("pane.js");

const rows = rowsOf("dsSuperbill");
const patients = () => user.read("arv").cells.slice(1).map(row => row[1].split(",")[0]);

expectTrue(!user.read("&Excel").enabled, "the tools to wait for a report");
pane.BuildReport(rows, true, false);
expectEqual(pane.rptRecordset, rows);
expectEqual(patients(), ["Ortega", "Whitlock", "Nakamura", "O'Dowd", "Baptiste"]);

user.click("Patient");
expectEqual(patients(), ["Baptiste", "Nakamura", "O'Dowd", "Ortega", "Whitlock"]);

for (const tool of ["&Excel", "&Word", "&PDF"])
    exportTo(tool, "list");
