// A receptionist's work against the stand-in server: the demo's tour, and then what a page does by itself.
include("../expect.js");
include("../../../demo/shell.js");
include("../../../demo/searchui.js");

// The tour answers each dialog that it expects. Any other is a failure that the control could only show.
user.onDialog = dialog => {
    throw new Error(`The tour did not expect this: [${dialog.title}] ${dialog.text}`);
};
demo.open("Patient search");
demo.tour();
furniture.clear();

const search = embed("QPXSearchUI.CtlSearch");
expectError(91, () => (search.ServerName = "clinic"));
expectEqual(user.read("cmdSearch").enabled, false);

search.XMLExecuteObject = demo.callObject();
search.SearchType = 1;
search.LastName = "Sparrow";
expectEqual(search.SearchPatient().Fields("FirstName").Value, "Tobias");
const found = call(search, "GoSearch");
expectEqual([found.type, found.value, search.GetSelectedPatient().length], ["Long", 1, 7]);

// Setting the mode that it is in keeps what was found, though Enter no longer confirms it. Another mode starts afresh.
const grid = () => user.read("grdResults");
search.SearchType = 1;
expectEqual([grid().cells.length, grid().enabled, search.GetPatientCount()], [2, true, 0], "the patients kept");
search.SearchType = 2;
expectEqual([grid().cells.length, grid().enabled], [1, false], "the persons' grid");

search.VisibleGrid = false;
expectEqual([search.Height, user.read("grdResults").visible], [1400, false]);
