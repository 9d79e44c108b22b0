include("../expect.js");

const request = patient => `<XML><ROOT>
    <Label AddressCount="1" AddressType="2" LabCount="1" ChartCount="1" SearchType="3"/>
    <Range StartValue="${patient}" EndValue="${patient}"/></ROOT></XML>`;

const heard = [];
user.onDialog = dialog => { heard.push(`${dialog.title}: ${dialog.text}`); };
document.DLLPrinterError = () => { heard.push("DLLPrinterError"); };

const maker = new ActiveXObject("QPXLabelMaker.LabelMaker");
const missing = "Printer is not valid: Error: Network printer not found for labels [Gone]";

// Before the first request there is no call object through which to tell the server.
expectError(91, () => maker.PrintLabels(new ActiveXObject("ADODB.Recordset"), "Gone"));
expectEqual(heard.splice(0), [missing]);

expectEqual(maker.PrintLabelsFromXML(request(1006), "Labels", document), true);
expectEqual(maker.PrintLabelsFromXML(request(1006), "Okidata 320", document), true);
expectEqual(maker.PrintLabelsFromXML(request(1), "Gone", document), false);
expectEqual(heard, []);

expectEqual(maker.PrintLabelsFromXML(request(1006), "Gone", document), true);
expectEqual(heard, [missing, "DLLPrinterError"]);
