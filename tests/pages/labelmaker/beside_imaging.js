include("../expect.js");

// Labels and page images on one page: what the user chooses for the one must not steer the other.
const maker = new ActiveXObject("QPXLabelMaker.LabelMaker");
const imaging = embed("QPXImaging.QPXImagingCTL");
expectEqual(maker.getPrintobj().DeviceName, "Front Desk");

const dialogs = [];
user.onDialog = dialog => {
    dialogs.push(dialog.title);
    user.choose("cmbPaper", "Legal");
    return "Label Writer";
};
imaging.PrintSetup();
expectEqual(maker.getPrintobj().DeviceName, "Front Desk", "the labels' printer after the images' set-up");

const page = new ActiveXObject("QPXImageKit.Raster");
page.Load("c:\\page.pbm");
user.onDialog = dialog => {
    dialogs.push(dialog.title);
    user.doubleClick("LBPrinters", {row: 1, col: 0});
};
imaging.PrintPages({Count: 1, Item: () => page});
expectEqual(dialogs, ["Print Setup", "Select Printer"]);
expectEqual(maker.getPrintobj().DeviceName, "Front Desk", "the labels' printer after printing images");

// Every label maker of the page shares its library's printer.
new ActiveXObject("QPXLabelMaker.LabelMaker").SetPrinterObject("label writer");
expectEqual(maker.getPrintobj().DeviceName, "Label Writer");
maker.SetPrinterObject("Front Desk");
maker.PrintLine("label");
maker.EndDoc();
