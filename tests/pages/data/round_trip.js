include("../expect.js");

function post(body) {
    const request = new ActiveXObject("Microsoft.XMLHTTP");
    request.Open("POST", "http://localhost/letters", false);
    request.send(body);
    return request.responseXML;
}

function open(document) {
    const rows = new ActiveXObject("ADODB.Recordset");
    rows.Open(document, undefined, 1, 4, 256);
    return rows;
}

function contentOf(rows) {
    const content = [];
    for (rows.MoveFirst(); !rows.EOF; rows.MoveNext())
        content.push([rows.Fields(0).Value, rows.Fields("POSTAGE").Value, rows.Status]);
    return content;
}

const letters = open(post(""));
expectEqual([letters.RecordCount, letters.Fields.Count], [3, 2]);
expectEqual([letters.Fields(0).Name, letters.Fields.Item(1).Type], ["Letter: Body", 6]);
expectError(3265, () => letters.Fields("Missing").Value);

letters.MoveLast();
letters.Fields("Postage").Value = 1.85;
letters.Update();
letters.AddNew();
letters.Fields("Letter: Body").Value = " O'Neil & Söhne\n";
put(letters, "Fields", "Postage", "0.6");

const saved = new ActiveXObject("MSXML2.DOMDocument");
letters.Save(saved, 1);
post(saved.xml);

const copy = new ActiveXObject("MSXML2.DOMDocument");
expectTrue(copy.loadXML(saved.xml), "the saved text to load");
expectEqual(contentOf(open(copy)), [
    ["Junk", null, 8],
    ["Tea & cake", null, 8],
    ["Dear Sir,\r\n\tYours ", 1.85, 2],
    [" O'Neil & Söhne\n", 0.6, 1],
]);

const own = new ActiveXObject("ADODB.Recordset");
own.Fields.Append("Born", 7);
own.Fields.Append("Name", 200, 5, 0x20);
own.Fields.Append("Fee", 6);
own.Open();
own.AddNew();
// An amount that the Double holds exactly stays that amount, up to the ends of the range, and only what lies beyond
// the fourth decimal is rounded.
for (const [amount, kept] of [
    [92233720368547.75, 92233720368547.75], [-922337203685477.5, -922337203685477.5],
    [987654321098.0625, 987654321098.0625], [1.00005, 1.0001], [0.03125, 0.0312],
]) {
    own.Fields("Fee").Value = amount;
    const fee = call(own.Fields("Fee"), "Value");
    expectEqual([fee.type, fee.value], ["Currency", kept], amount);
}
// The next Double is beyond the range, which a field refuses as it does any value too large for it.
expectError(-2147217887, () => { own.Fields("Fee").Value = 922337203685477.625; });
expectEqual(own.Fields("Fee").Value, 0.0312);
own.Fields("Born").Value = new Date(1961, 3, 12);
expectEqual([own.Fields("Born").Value, own.Fields("Name").Value], [new Date(1961, 3, 12), null]);
expectError(3001, () => own.Save("c:\\rows.xml", 1));
