// The report designer: design a template, store it on the server, open it again and run it in the viewer.

include("reportdesigner_tour.js");

// The designer reads this. 2 keeps grouping to the page's own formatting boxes.
var checkPage = 2;

// The designer calls this when a "Rule Field" is dropped.
var ShowRuleBuilder = null;

(function () {
    "use strict";

    const server = "StandIn.Reports";
    const userId = "1";

    // `type` is the viewer's code. A claim form is exported without its picture, so the page supplies it each time.
    const kinds = {
        "Report": { code: "reports", view: "dsCharges", type: 1002 },
        "Letter": { code: "letters", view: "dsPatients", type: 1000 },
        "Label": { code: "labels", view: "dsPatients", type: 1001 },
        "Claim form": { code: "claimforms", view: "dsClaims", type: 1000, background: true },
        "Prescription form": { code: "rxforms", view: "dsPrescriptions", type: 1004 },
        "Letterhead": { code: "correspondence letterheads", view: "dsCorrespondence", type: 1005 },
    };

    function storedTemplate(exec, name) {
        for (const rows = exec.QPXEXEC(server, "Templates"); !rows.EOF; rows.MoveNext()) {
            const value = column => rows.Fields(column).Value;
            if (value("Name") === name)
                return { id: value("TemplateID"), kind: Object.keys(kinds).find(key => kinds[key].code === value("Kind")) };
        }
        return null;
    }

    function groupingOn(column) {
        const grouping = new ActiveXObject("MSXML2.DOMDocument");
        grouping.loadXML("<grouping><groupby/></grouping>");
        for (const attribute of ["groupname", "groupid"])
            grouping.documentElement.firstChild.setAttribute(attribute, column);
        return grouping.xml;
    }

    function addFormatting(page) {
        furniture.label("Title");
        page.title = furniture.textBox("txtTitle", "", 2100);
        furniture.label("Group by");
        page.group = furniture.textBox("txtGroupBy", "", 1200);
        furniture.button("Format", demo.reporting(() => {
            const { designer } = page;
            const inches = list => list.split(",").map(twips => twips / 1440);
            const [width, height] = inches(designer.getPrinterSetup());
            const orientation = Number(designer.getPrinterSetup().split(",")[2]);
            designer.saveFormattingOptions(page.title.text, "", true, true, true, ...inches(designer.getMargins()),
                                           width, height, orientation, groupingOn(page.group.text));
        }));
    }

    function addRuleBuilder(page) {
        furniture.label("Rule: print an X where column");
        const column = furniture.textBox("txtRuleColumn", "", 1500);
        furniture.label("is");
        const value = furniture.textBox("txtRuleValue", "", 1200);
        const add = furniture.button("Add rule", demo.reporting(() => {
            const id = page.exec.QPXEXEC(server, "AddRule", column.text, value.text);
            page.designer.addRuleField(id, `${column.text} is ${value.text}`, "Mark");
            enable(false);
        }));

        function enable(building) {
            column.enabled = value.enabled = add.enabled = building;
            furniture.status(building ? "Fill in the rule above, and add it" : "");
        }
        enable(false);
        ShowRuleBuilder = () => enable(true);
    }

    function load(page, id, kindName) {
        const { designer } = page;
        const kind = kinds[kindName];
        designer.initDesigner(id, kind.code, kind.view, userId);
        if (kind.background)
            designer.LoadImage();

        const isReport = kind === kinds.Report;
        const group = designer.getGroups().selectSingleNode("//groupby");
        page.title.enabled = page.group.enabled = isReport;
        page.title.text = isReport ? designer.getTitle() : "";
        page.group.text = group ? group.getAttribute("groupname") : "";
        page.kind = kindName;
    }

    function save(page) {
        const { designer, exec } = page;
        const name = page.name.text;
        const earlier = storedTemplate(exec, name);
        const id = ref(earlier ? earlier.id : 0);
        designer.checkExtraSpace();
        exec.QPXEXEC(server, "SaveTemplate", id, name, designer.reportTypeCode, designer.viewName,
                     designer.exportTemplate(), designer.exportFieldsXML());
        designer.templateID = id.value;
        if (kinds[page.kind].background)
            designer.LoadImage();
        furniture.status(`Stored "${name}" as template ${id.value}`);
    }

    function requireStored(page) {
        const stored = storedTemplate(page.exec, page.name.text);
        if (!stored)
            throw new Error(`No template named "${page.name.text}" has been stored.`);
        return stored;
    }

    function reopen(page) {
        const { id, kind } = requireStored(page);
        page.kinds.text = kind;
        load(page, id, kind);
    }

    function showDesigner(page, name) {
        furniture.clear();
        furniture.label("Kind");
        page.kinds = furniture.list("lstKind", Object.keys(kinds));
        furniture.button("New", demo.reporting(() => load(page, 0, page.kinds.text)));
        furniture.label("Name");
        page.name = furniture.textBox("txtName", name);
        furniture.button("Store", demo.reporting(() => save(page)));
        furniture.button("Reopen", demo.reporting(() => reopen(page)));
        furniture.button("Store and run", demo.reporting(() => {
            save(page);
            showViewer(page, page.name.text, requireStored(page));
        }));
        furniture.newRow();
        addFormatting(page);
        addRuleBuilder(page);

        page.designer = embed("QPXReportDesigner.ReportDesigner");
        page.designer.XMLExecObject = page.exec;
    }

    function showViewer(page, name, { id, kind }) {
        const { view, type, background = false } = kinds[kind];
        const rows = page.exec.QPXEXEC(server, "Rows", view, id);
        furniture.clear();
        furniture.button("Back to the designer", demo.reporting(() => {
            showDesigner(page, name);
            reopen(page);
        }));
        furniture.button("Print from the page", demo.reporting(() => page.pane.PrintReport()));

        page.pane = embed("Ledgerscope.ctlReportPane");
        page.pane.XMLExecObject = page.exec;
        page.pane.RunCustomTemplate(id, type, true, rows, false, false, false, "Service dates in March 2024", background,
                                    -1, undefined, true, "", true);
    }

    demo.page("Report designer", {
        open() {
            this.exec = demo.callObject();
            showDesigner(this, "My template");
            load(this, 0, "Report");
        },

        tour: () => designerTour(),
    });
})();
