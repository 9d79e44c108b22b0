// Reads a million values in one run of script, as a page reads a large reply, with neither gc() nor a turn of events,
// and meanwhile counts the objects that the host holds for it and the heap that it takes.
include("../expect.js");

const probe = new ActiveXObject("Test.Probe");
const names = ["PatientID", "LastName", "FirstName", "MiddleName", "SSN", "Phone", "Address", "City", "State", "Zip"];
const passes = 100;
const rowCount = 1000;
// The collector claims what the page let go of when it sees fit, and the host lets go of those objects at once.
const objectsAtMost = 100000;
const heapGrowthAtMost = 32 * 1024 * 1024;

const rows = new ActiveXObject("ADODB.Recordset");
for (const name of names)
    rows.Fields.Append(name, 200, 40);
rows.Open();
for (let row = 0; row < rowCount; ++row) {
    rows.AddNew();
    for (const name of names)
        rows.Fields(name).Value = `${name} ${row}`;
}
const xml = new ActiveXObject("MSXML2.DOMDocument");
xml.loadXML("<patient><name/><address/></patient>");

const objectsBefore = probe.LiveObjects();
const heapBefore = probe.HeapInUse();
let read = 0;
for (let pass = 0; pass < passes; ++pass) {
    for (rows.MoveFirst(); !rows.EOF; rows.MoveNext()) {
        for (const name of names)
            read += rows.Fields(name).Value.length > 0;
        // Each read of the children gives a new list, and each list new nodes.
        read += xml.documentElement.childNodes.length === 2 ? 0 : 1;
    }
    const objects = probe.LiveObjects() - objectsBefore;
    const heap = probe.HeapInUse() - heapBefore;
    if (objects > objectsAtMost || heap > heapGrowthAtMost)
        throw new Error(`After ${pass + 1} passes the host holds ${objects} more objects and ${heap} more bytes`);
}
expectEqual(read, passes * rowCount * names.length);

// What the page holds stays, and what it no longer holds goes at gc().
gc();
const objectsLeft = probe.LiveObjects();
function holdLists() {
    const held = Array.from({length: 1000}, () => xml.documentElement.childNodes);
    gc();
    expectTrue(probe.LiveObjects() - objectsLeft >= held.length, "the lists that the page holds to stay");
    expectEqual(held[999].item(1).nodeName, "address");
}
holdLists();
gc();
expectEqual(probe.LiveObjects(), objectsLeft, "the lists that the page let go of to go at gc()");
