// A prescription whose signature comes slowly or never. The page goes on while the viewer waits, and the viewer waits
// no more than ten seconds for a signature.
include("../expect.js");

var pane = embed("Ledgerscope.ctlReportPane");

const prescription = new ActiveXObject("DDActiveReports2.ActiveReport");
const detail = Object.assign(prescription.Sections("Detail"), { Height: 1440 });
detail.Controls.Add("DDActiveReports2.DataControl").Name = "dcRptData";
Object.assign(detail.Controls.Add("Adobe.SvgCtl"), { Name: "PrescriberSignature1", Top: 300, Width: 2880, Height: 576 });

function rowNaming(signature) {
    const rows = new ActiveXObject("ADODB.Recordset");
    rows.Fields.Append("Drug", 202, 50);
    rows.Fields.Append("SignatureVersionID1", 202, 50);
    rows.Open();
    rows.AddNew();
    rows.Fields("Drug").Value = "Amoxicillin";
    rows.Fields("SignatureVersionID1").Value = signature;
    return rows;
}

function askTheServer(path) {
    const request = new ActiveXObject("Microsoft.XMLHTTP");
    request.open("GET", path, false);
    request.send();
    return request.responseText;
}

// Runs the prescription with a timer of the page's, and tells what the timer learnt. The timer asks again until it
// learns something, since the signature's request may reach the server only after it first runs.
function runWith(signature, timer) {
    let learnt;
    const ask = () => {
        learnt = timer();
        if (!learnt)
            setTimeout(ask, 20);
    };
    setTimeout(ask, 0);
    const start = Date.now();
    pane.RunCustomTemplate(1, 1004, false, rowNaming(signature), false, false, false, "", false, -1,
                           prescription.SaveLayout());
    return { learnt, seconds: (Date.now() - start) / 1000 };
}

// The first signature trickles in without end.
const trickling = runWith(1, () => (askTheServer("/loading") === "1" ? "on its way" : undefined));
expectEqual(trickling.learnt, "on its way", "what the page's timer saw of the signature");
expectTrue(trickling.seconds > 9 && trickling.seconds < 12, `a wait of ten seconds, not ${trickling.seconds}`);

// The third comes only once the page has asked the server for it, from its timer.
const held = runWith(3, () => askTheServer("/release"));
expectEqual(held.learnt, "released", "what the page's timer heard");
pane.PrintReport("Front Desk");
