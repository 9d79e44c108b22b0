// Calls the stand-in server with every kind of value. The page's cookie decides whether the calls go encrypted.
include("../expect.js");

const diagnostics = "StandIn.Diagnostics";
const exec = new ActiveXObject("QPXXMLClient.QPXExecute");
exec.Document = document;
exec.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
const echo = value => call(exec, "QPXEXEC", diagnostics, "Echo", value);

for (const [value, type] of [
    [" <Müller & Sons>\r\n\t", "String"], ["", "String"], ["smile \u{1F600}", "String"], [-70000, "Long"], [-12, "Integer"], [true, "Boolean"],
    [200, "Byte"], [0.125, "Decimal"], [6.5e30, "Double"], [1.5, "Single"], [3.4028234663852886e38, "Single"],
    [-3.4028234663852886e38, "Single"], [1.1754943508222875e-38, "Single"], [1.1754942106924411e-38, "Single"],
    [18.25, "Currency"],
    [92233720368547.75, "Currency"], [-922337203685477.5, "Currency"], [987654321098.0625, "Currency"],
    [new Date(1961, 6, 9, 16, 20, 5), "Date"], [null, "Null"], [undefined, "Empty"], [null, "Nothing"],
]) {
    const back = echo(ref(value, type));
    expectEqual([back.type, back.value], [type, value]);
}
expectEqual(exec.m_bUseEncryption, document.cookie.includes("KDQRZ=1"));
expectEqual(echo(undefined).type, "QPXNone");
expectEqual(echo([1, "two", [null, 4.5]]).value, [1, "two", [null, 4.5]]);
expectEqual(Array.from(exec.QPXEXECByteArray(diagnostics, "Echo", new Uint8Array([0, 7, 255]))), [0, 7, 255]);
expectEqual(exec.QPXEXECAsync(diagnostics, "Echo", 1), undefined);

const fields = new ActiveXObject("MSXML2.DOMDocument");
fields.loadXML('<fields><field name="SSN"/></fields>');
expectEqual(echo(fields).value.xml, fields.xml);

// A recordset goes back with its pending changes, and an argument that held one refers to the reply's.
const visits = exec.QPXEXEC(diagnostics, "Visits");
visits.Fields("Fee").Value = 90;
visits.AddNew();
visits.Fields("Patient").Value = "Nakamura, Ren";
const mine = ref(visits);
const other = ref(fields);
exec.QPXEXEC(diagnostics, "Swap", mine, other);
expectEqual([mine.type, other.type, other.value.RecordCount], ["DOMDocument", "Recordset", 4]);
expectEqual(["Patient", "Seen", "Fee", "Paid"].map(name => other.value.Fields(name).Value),
            ["Ortega, Inés", new Date(2024, 2, 11, 9, 15), 90, true]);
expectEqual(other.value.Fields("Fee").OriginalValue, 85.5);

const first = ref(7, "Integer");
const second = ref("");
exec.QPXEXEC(diagnostics, "Swap", first, second);
expectEqual([first.value, second.value, second.type], ["", 7, "Integer"]);

const error = expectError(1205, () => exec.QPXEXEC(diagnostics, "Fail", 1205, "The chart is locked"));
expectEqual([error.source, error.description], [diagnostics, "Server Error: The chart is locked"]);

// A character that XML lacks would make the whole call unreadable to the server, so such a call never leaves and
// changes nothing: not even the names, which an encrypted call overwrites.
const received = () => exec.QPXEXEC(diagnostics, "Received");
const before = received();
const className = ref(diagnostics);
const methodName = ref("Swap");
const kept = ref("kept");
for (const [member, third, character] of [
    ["QPXEXEC", "a\u000Bb", "U+000B"], ["QPXEXECByteArray", ["x", ["\u0000"]], "U+0000"],
    ["QPXEXECAsync", "\uFFFF", "U+FFFF"],
]) {
    const refused = expectError(5, () => exec[member](className, methodName, kept, 2, third));
    expectEqual([refused.source, refused.description],
                ["QPXXML.XMLDataClient", `Parameter 3 holds ${character}, which XML cannot carry`], member);
}
expectEqual(expectError(5, () => exec.QPXEXEC("Stand\u001FIn", "Echo")).description,
            "The class name holds U+001F, which XML cannot carry");
expectEqual([className.value, methodName.value, kept.value, received()], [diagnostics, "Swap", "kept", before + 1]);

// A surrogate without its partner has no UTF-8 either, and is refused as it stands, never sent as a question mark.
for (const [lone, character] of [["a\uD800b", "U+D800"], ["\uDFFF", "U+DFFF"], ["\uDC00\uD800", "U+DC00"]]) {
    const variable = ref(lone);
    const refused = expectError(5, () => exec.QPXEXEC(className, methodName, kept, variable));
    expectEqual([refused.description, variable.value, kept.value],
                [`Parameter 2 holds ${character}, which XML cannot carry`, lone, "kept"]);
}
expectEqual(expectError(5, () => exec.QPXEXEC(diagnostics, "Echo", ["\uD83D"])).description,
            "Parameter 1 holds U+D83D, which XML cannot carry");
expectEqual(received(), before + 2);
const controls = ref("tab\tline\r\n");
exec.QPXEXEC(className, methodName, kept, controls);
expectEqual([kept.value, controls.value], ["tab\tline\r\n", "kept"]);

document.cookie = "session=expired";
const refused = exec.QPXEXEC(diagnostics, "Swap", first, second);
expectEqual([refused.EOF, refused.BOF, refused.RecordCount, second.value], [true, true, 0, 7]);
const lacking = expectError(438, () => refused.Fields);
const lackingCalled = expectError(438, () => refused.Fields("SSN"));
expectEqual([lackingCalled.source, lackingCalled.description], [lacking.source, lacking.description]);
expectEqual(window.navigatedTo, "/TarskPractice/security/login.asp");
