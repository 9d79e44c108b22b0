demo.page("Scanning", {
    open() {
        const scratchPath = "c:\\scan.tif";
        const pages = this.pages = [];
        let imaging = null;
        const showCount = () => furniture.status(`${pages.length} pages scanned`);
        const button = (caption, action) => furniture.button(caption, demo.reporting(action));

        button("Select scanner", () => imaging.SelectScanner());
        button("Scan", () => imaging.ScanNowEnhanced(true, 0, 0, scratchPath, false));
        button("Print pages", () => imaging.PrintPages({ Count: pages.length, Item: index => pages[index] }));
        button("Print setup", () => imaging.PrintSetup());
        button("Discard pages", () => {
            pages.length = 0;
            imaging.DeleteTempFile(scratchPath);
            showCount();
        });

        imaging = embed("QPXImaging.QPXImagingCTL");
        imaging.attachEvent("QPXAcquirePageEvent", () => {
            const page = new ActiveXObject("QPXImageKit.Raster");
            page.Load(scratchPath);
            pages.push(page);
            showCount();
        });
        imaging.attachEvent("QPXFitToPageEvent", () => {
            furniture.status(`Fit to page is now ${imaging.FitToPageDefault === "1" ? "on" : "off"} by default`);
        });
        showCount();
    },

    tour() {
        const work = (button, title, answer) => {
            const dialogs = demo.dialogsOf(() => user.click(button), answer);
            demo.checkEqual(dialogs.map(dialog => dialog.title), [title], `the dialogs of "${button}"`);
        };

        work("Select scanner", "Select Source", () => {
            demo.screenshot("imaging-source.png");
            user.click("cmdSelect");
        });
        work("Scan", "Scan", () => {
            user.choose("cmbResolution", "100");
            demo.screenshot("imaging-scan-settings.png");
            user.click("cmdScan");
        });
        demo.checkEqual(this.pages.length, 10, "the number of sheets from the feeder");
        demo.screenshot("imaging.png");

        work("Print setup", "Print Setup", () => {
            demo.screenshot("imaging-print-setup.png");
            return "Front Desk";
        });
        for (const fitToPage of [false, true]) {
            work("Print pages", "Select Printer", () => {
                user.choose("LBPrinters", "Front Desk");
                user.type("from", "2");
                user.type("topage", "3");
                user.type("txtCopies", "2");
                if (fitToPage)
                    user.click("Check1");
                demo.screenshot("imaging-printer.png");
                user.click("cmdPrint");
            });
        }
    },
});
