// For each component: how a page makes it, and how to bring it to call `handler` from an event. Those without events
// call a function of the page or of an object that the page has handed in.

// A recordset with text columns and one row.
function rowOf(values) {
    const rows = new ActiveXObject("ADODB.Recordset");
    const names = Object.keys(values);
    names.forEach(name => rows.Fields.Append(name, 202, 50));
    rows.Open();
    rows.AddNew();
    names.forEach(name => (rows.Fields(name).Value = values[name]));
    return rows;
}

// A call object that runs `handler` before it answers.
function callObject(answer, handler = () => {}) {
    return {
        Path: "",
        Document: document,
        QPXEXEC() {
            handler();
            return answer();
        },
    };
}

var gender = { GenderID: "1", LocalName: "Female", StandardName: "F", IsDefaultField: "0" };
var kept = new ActiveXObject("VBA.Collection");

var components = {
    xmlclient: {
        make: () => new ActiveXObject("QPXXMLClient.QPXExecute"),
        callBack(exec, handler) {
            const responseXML = new ActiveXObject("MSXML2.DOMDocument");
            responseXML.loadXML('<QPXEXEC><RETURNVALUE PARAMETERTYPE="Long">7</RETURNVALUE></QPXEXEC>');
            exec.Document = document;
            exec.XMLRequest = { Open() {}, setRequestHeader() {}, send: handler, responseXML };
            expectEqual(exec.QPXEXEC("Some.Class", "Count"), 7);
        },
    },

    reportdesigner: {
        make: () => embed("QPXReportDesigner.ReportDesigner"),
        callBack(designer, handler) {
            designer.XMLExecObject = callObject(() => rowOf({ Name: "Adams" }), handler);
            designer.initDesigner(0, "Reports", "dsPatients", "17");
        },
    },

    reportpane: {
        make: () => embed("Ledgerscope.ctlReportPane"),
        callBack(pane, handler) {
            const template = new ActiveXObject("ADODB.Recordset");
            template.Fields.Append("template", 205, 0);
            template.Open();
            template.AddNew();
            const layout = new ActiveXObject("DDActiveReports2.ActiveReport");
            layout.Sections.Item("Detail").Controls.Add("DDActiveReports2.DataControl").Name = "dcRptData";
            template.Fields("template").Value = layout.SaveLayout();

            pane.XMLExecObject = callObject(() => template, handler);
            pane.RunCustomTemplate(1, 1, false, rowOf({ Name: "Adams" }), false, false, false, "");
        },
    },

    searchui: {
        make: () => embed("QPXSearchUI.CtlSearch"),
        callBack(search, handler) {
            search.XMLExecuteObject = callObject(() => rowOf(gender));
            search.attachEvent("ChangedType", handler);
            search.SearchType = 1;
        },
    },

    usersearchui: {
        make: () => embed("QPXUserSearchUI.CtlSearch"),
        callBack(users, handler) {
            const staff = { UserID: "17", UserName: "ivale", FirstName: "Iris", MiddleName: "", LastName: "Vale" };
            const details = { SSN: "904140004", DateOfBirth: "6/22/1990", CareProviderFlag: "0" };
            users.XMLExecuteObject = callObject(() => rowOf(Object.assign(staff, details, gender)));
            users.ServerName = "clinic.test";
            users.attachEvent("AfterSearchUser", handler);
            users.StartSearchUser();
        },
    },

    flexgrid: {
        make: () => embed("QPXFlexGrid.UserControl2"),
        callBack(grid, handler) {
            grid.attachEvent("MouseDown", handler);
            user.click("MSFlexGrid1", { row: 1, col: 1 });
        },
    },

    labelmaker: {
        make: () => new ActiveXObject("QPXLabelMaker.LabelMaker"),
        callBack(maker, handler) {
            maker.SetPrinterObject({
                get value() {
                    handler();
                    return "Label Printer";
                },
            });
        },
    },

    imaging: {
        make: () => embed("QPXImaging.QPXImagingCTL"),
        callBack(imaging, handler) {
            imaging.attachEvent("QPXFitToPageEvent", handler);
            user.onDialog = () => user.click("lblSetAsDefault");
            imaging.PrintPages({ Count: 0 });
        },
    },

    fingerprint: {
        make: () => new ActiveXObject("QPXFingerPrintClient.IClient"),
        callBack(client, handler) {
            // The page's timeouts run while the capture window waits for a finger.
            setTimeout(() => {
                handler();
                user.close();
            }, 0);
            client.Login(ref(""));
        },
    },

    cardiolink: {
        make: () => embed("CardioLinkCtl.QPXWACtl"),
        callBack(bridge, handler) {
            bridge.attachEvent("WAQuit", handler);
            bridge.LogIn("ann", "secret");
            bridge.QuitWACP();
        },
    },

    // For the test of the check itself: one short text in every other round is kept.
    leaking: {
        make: () => new ActiveXObject("VBA.Collection"),
        callBack(object, handler) {
            kept.Add("too long for a string's own room");
            handler();
        },
    },
};
