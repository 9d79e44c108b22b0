// The writers that a page reaches, each in its turn, where a file cannot grow far. Each writes well beyond that, and
// each line of the output tells what one of them said.

function tell(writer, action) {
    try {
        action();
        console.log(`${writer}: written`);
    } catch (error) {
        console.log(`${writer}: ${error.description}`);
    }
}

const maker = new ActiveXObject("QPXLabelMaker.LabelMaker");
tell("spool", () => {
    for (let label = 1; label <= 10; ++label) {
        maker.PrintLine(`Label ${label} of ten`);
        maker.PageBreak();
    }
    maker.EndDoc();
});

const notes = new ActiveXObject("MSXML2.DOMDocument");
notes.loadXML(`<notes>${"Seen at short notice. ".repeat(1000)}</notes>`);
tell("xml", () => notes.save("c:\\notes.xml"));

// The control shows the description of a sheet that it cannot keep, and stops the feeder.
const imaging = embed("QPXImaging.QPXImagingCTL");
user.onDialog = dialog => {
    console.log(`tiff: ${dialog.text}`);
    return "OK";
};
imaging.ScanNowEnhanced(false, 0, 0, "c:\\scan.tif", false);
