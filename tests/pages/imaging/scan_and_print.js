include("../expect.js");

const imaging = embed("QPXImaging.QPXImagingCTL");
expectEqual([imaging.PreprocessSet, imaging.FitToPageDefault], ["False", ""]);

const pages = [];
imaging.attachEvent("QPXAcquirePageEvent", () => {
    const page = new ActiveXObject("QPXImageKit.Raster");
    page.Load("c:\\scan.tif");
    pages.push(page);
});
imaging.ScanNowEnhanced(false, 0, 0, "c:\\scan.tif", false);
expectEqual(pages.length, 10);

const dialogs = [];
user.onDialog = dialog => {
    dialogs.push(dialog.title);
    user.type("from", "8");
    user.doubleClick("LBPrinters", {row: 0, col: 0});
};
imaging.PreprocessSet = "-1";
imaging.PrintPages({Count: pages.length, Item: index => pages[index]});
expectEqual(dialogs, ["Select Printer"]);
