include("pane.js");

// A thousand pages, each with its number at the top.
function longReport() {
    const rows = new ActiveXObject("ADODB.Recordset");
    rows.Fields.Append("Page", 3);
    rows.Open();
    for (let page = 1; page <= 1000; ++page) {
        rows.AddNew();
        rows.Fields("Page").Value = page;
    }
    rows.MoveFirst();
    const report = new ActiveXObject("DDActiveReports2.ActiveReport");
    const detail = Object.assign(report.Sections("Detail"), { Height: 13000 });
    detail.Controls.Add("DDActiveReports2.DataControl").Recordset = rows;
    Object.assign(detail.Controls.Add("DDActiveReports2.Field"), { DataField: "Page", Width: 3000, Height: 300 });
    report.Run();
    return report.Pages.Save();
}

const place = () => `${user.read("PageBox").text} shows ${user.read("arv").cells[0][0]}`;

pane.LoadCustomReport(new ActiveXObject("DDActiveReports2.ActiveReport").Pages.Save(), false, false, "");
expectTrue(!user.read("&PDF").enabled && !user.read("&Print").enabled,
           "a report without pages to be neither printed nor exported");

pane.LoadCustomReport(longReport(), false, false, "");
expectTrue(user.read("&PDF").enabled, "the tools to follow a report with pages");
expectEqual(place(), "1/1000 shows 1");
user.wheel("arv", 15);
expectEqual(place(), "2/1000 shows 2");
user.click("arv");
user.press("End");
expectEqual(place(), "1000/1000 shows 1000");
user.wheel("arv", -15);
expectEqual(place(), "999/1000 shows 999");
user.wheel("arv", 1, { shift: 2 });
expectEqual(user.read("ZoomBox").text, "75%");
expectEqual(place(), "999/1000 shows 999");
