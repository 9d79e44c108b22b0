// Templates for the report viewer's page, so that it has something to run before anyone has designed one.

var sampleTemplates = (function () {
    "use strict";

    const [reportHeader, reportFooter, groupHeader, groupFooter] = [0, 1, 4, 5];
    const right = 1;
    const money = { OutputFormat: "#,##0.00", Alignment: right };
    const bold = { Style: "font-weight:bold" };

    function newReport(margin) {
        const report = new ActiveXObject("DDActiveReports2.ActiveReport");
        for (const side of ["Left", "Top", "Right", "Bottom"])
            report.PageSettings[side + "Margin"] = margin;
        report.PrintWidth = 12240 - 2 * margin;
        report.Sections("Detail").Controls.Add("DDActiveReports2.DataControl").Name = "dcRptData";
        return report;
    }

    function add(section, kind, [Left, Top, Width, Height = 270], ...properties) {
        const control = section.Controls.Add(kind.includes(".") ? kind : `DDActiveReports2.${kind}`);
        return Object.assign(control, { Left, Top, Width, Height }, ...properties);
    }

    const label = (section, Caption, place, ...properties) => add(section, "Label", place, { Caption }, ...properties);
    const field = (section, DataField, place, ...properties) => add(section, "Field", place, { DataField }, ...properties);

    function withoutPageFurniture(report) {
        report.Sections.Remove("PageHeader");
        report.Sections.Remove("PageFooter");
        return report;
    }

    function charges() {
        const report = newReport(1440);
        const header = Object.assign(report.Sections("PageHeader"), { Height: 1350 });
        label(header, "Charges by Provider", [0, 0, 6000, 450], { Style: "font-size:16pt;font-weight:bold" });
        label(header, "Page:", [7720, 0, 630], { Alignment: right });
        field(header, "", [8350, 0, 990], { Alignment: right, SummaryFunc: 2, SummaryRunning: 2, SummaryType: 4 });
        label(header, "Filter Criteria Will Display Here", [0, 450, 9360], { Name: "lblFilterCriteria" });
        add(header, "Line", [0, 1260, 9360, 0]);

        const detail = Object.assign(report.Sections("Detail"), { Height: 300 });
        const columns = [["Patient", 360, 2880, {}], ["Service Date", 3240, 1620, {}], ["Charges", 4860, 1500, money],
                         ["Payments", 6360, 1500, money]];
        for (const [name, left, width, look] of columns) {
            label(header, name, [left, 960, width], bold, { Alignment: look.Alignment || 0 });
            field(detail, name, [left, 0, width], look);
        }
        label(header, "Share", [7860, 960, 1500], bold, { Alignment: right });

        const group = Object.assign(report.Sections.Add(1, "qpxHeader1", groupHeader, 420), { DataField: "Provider" });
        field(group, "Provider", [0, 90, 6000], bold);
        const footer = report.Sections.Add(3, "qpxFooter1", groupFooter, 450);
        const end = report.Sections.Add(5, "ReportFooter", reportFooter, 450);
        add(footer, "Line", [4860, 0, 4500, 0]);
        label(footer, "Subtotal", [3240, 45, 1620]);
        label(end, "Total", [3240, 45, 1620], bold);
        for (const [name, left, width] of columns.slice(2)) {
            field(footer, name, [left, 45, width], money, { Name: `fld${name}`, SummaryType: 3, SummaryGroup: "qpxFooter1" });
            field(end, name, [left, 45, width], money, bold, { SummaryType: 1 });
        }
        field(footer, "Charges", [0, 0, 0, 0], { Name: "fldTotal", SummaryType: 1, Visible: false });
        field(footer, "", [7860, 45, 1500], { Name: "fldShare", OutputFormat: "0.00%", Alignment: right });
        const value = name => `rpt.sections("qpxFooter1").controls("${name}").datavalue`;
        footer.Script = `sub OnBeforePrint\r\n${value("fldShare")} = ${value("fldCharges")} / ${value("fldTotal")}\r\nend sub`;
        return report;
    }

    function letter() {
        const report = withoutPageFurniture(newReport(1440));
        const font = { Style: "font-family:Times New Roman;font-size:12pt" };
        const header = report.Sections.Add(0, "ReportHeader", reportHeader, 2880);
        label(header, "Marlow Family Practice", [0, 0, 9360, 500], font, { Style: "font-size:20pt;font-family:Times New Roman", Alignment: 2 });
        add(header, "Line", [0, 600, 9360, 0]);
        field(header, "Letter: Date", [0, 900, 4680, 300], font);
        ["Name", "Address Line 1", "Address Line 2", "City State Zip"].forEach(
            (part, line) => field(header, `Recipient: ${part}`, [0, 1440 + 300 * line, 4680, 300], font));

        const detail = Object.assign(report.Sections("Detail"), { Height: 1080 });
        add(detail, "RichEdit", [0, 0, 9360, 1080], { DataField: "Letter: Body" });

        const footer = report.Sections.Add(2, "ReportFooter", reportFooter, 2200);
        add(footer, "Adobe.SvgCtl", [0, 0, 3960, 720], { Name: "svgSignature" });
        field(footer, "Author: Signature Block", [0, 810, 9270, 300], font);
        field(footer, "Letter: Carbon Copy", [0, 1440, 9270, 300], font);
        field(footer, "Letter: Enclosures", [0, 1740, 9270, 300], font);
        return report;
    }

    function claim() {
        const report = withoutPageFurniture(newReport(0));
        const typed = { Style: "font-family:Courier New;font-size:12pt;font-weight:bold" };
        const detail = Object.assign(report.Sections("Detail"), { Height: 15840 });
        add(detail, "Image", [0, 0, 12240, 15840], { Name: "imgBackground" });
        field(detail, "Insured Name", [900, 2350, 6000, 300], typed);
        field(detail, "Policy Number", [7380, 2350, 3900, 300], typed);
        field(detail, "Diagnosis", [900, 3310, 6000, 300], typed);
        field(detail, "Total Charge", [7380, 3310, 3900, 300], typed, money);
        field(detail, "=date()", [8100, 6750, 3000, 300], typed);
        return report;
    }

    function prescription() {
        const report = withoutPageFurniture(newReport(360));
        Object.assign(report.PageSettings, { PaperSize: 256, PaperWidth: 6120, PaperHeight: 7920 });
        report.PrintWidth = 5400;
        const detail = Object.assign(report.Sections("Detail"), { Height: 7200 });
        add(detail, "Shape", [0, 0, 5400, 7200]);
        label(detail, "Rx", [270, 180, 1440, 720], { Style: "font-family:Times New Roman;font-size:28pt" });
        field(detail, "Patient", [270, 1080, 4860]);
        field(detail, "Drug", [270, 1800, 4860], bold);
        field(detail, "Directions", [270, 2100, 4860]);
        add(detail, "Adobe.SvgCtl", [270, 5760, 3960, 720], { Name: "PrescriberSignature1" });
        add(detail, "Line", [270, 6500, 4860, 0]);
        label(detail, "Prescriber", [270, 6540, 4860]);
        return report;
    }

    const samples = {
        "Charges by provider": [charges, "reports", "dsCharges"],
        "Referral letter": [letter, "correspondence letterheads", "dsCorrespondence"],
        "Insurance claim": [claim, "claimforms", "dsClaims"],
        "Prescription": [prescription, "rxforms", "dsPrescriptions"],
    };

    function templateRecord(report) {
        const record = new ActiveXObject("ADODB.Recordset");
        record.Fields.Append("Template", 128, 2560000);
        record.Open();
        record.AddNew();
        record.Fields("Template").Value = report.SaveLayout();
        return record;
    }

    // The server's templates by name, each as {id, kind, view}.
    function stored(exec) {
        const templates = new Map();
        for (const rows = exec.QPXEXEC("StandIn.Reports", "Templates"); !rows.EOF; rows.MoveNext()) {
            const value = name => rows.Fields(name).Value;
            templates.set(value("Name"), { id: value("TemplateID"), kind: value("Kind"), view: value("ViewName") });
        }
        return templates;
    }

    return {
        // Stores the samples that the server lacks, and returns all its templates.
        store(exec) {
            const present = stored(exec);
            for (const name of Object.keys(samples).filter(name => !present.has(name))) {
                const [make, kind, view] = samples[name];
                exec.QPXEXEC("StandIn.Reports", "SaveTemplate", 0, name, kind, view, templateRecord(make()));
            }
            return stored(exec);
        },
    };
})();
