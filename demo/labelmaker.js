demo.page("Labels", {
    open() {
        const maker = new ActiveXObject("QPXLabelMaker.LabelMaker");
        const spooled = what => furniture.status(`${what} in ${host.profile}/spool`);
        const field = (caption, name, text) => {
            furniture.label(caption);
            return furniture.textBox(name, text, 720);
        };
        const count = box => parseInt(box.text, 10) || 0;

        furniture.label("Printer");
        const printers = Array.from(maker.GetPrinterList() || []).filter(name => name);
        const printer = furniture.list("lstPrinter", printers.concat("A printer that is gone"), () => {});
        const first = field("Patients from", "txtFirst", "1006");
        const last = field("to", "txtLast", "1007");
        furniture.newRow();

        const addresses = field("Address labels", "txtAddress", "1");
        const addressTypes = ["Patient", "Next of kin", "Both"];
        const addressType = furniture.list("lstAddressType", addressTypes, () => {});
        const charts = field("Chart labels", "txtChart", "1");
        const labs = field("Lab labels", "txtLab", "1");
        furniture.newRow();

        const request = () => `<XML><ROOT>
    <Label AddressCount="${count(addresses)}" AddressType="${addressTypes.indexOf(addressType.text)}" \
LabCount="${count(labs)}" ChartCount="${count(charts)}" SearchType="3"/>
    <Range StartValue="${count(first)}" EndValue="${count(last)}"/>
</ROOT></XML>`;

        let sent = null;
        document.DLLPrinterError = () => furniture.status("The page was told that the printer is missing");
        furniture.button("Print labels", demo.reporting(() => {
            sent.text = request();
            spooled("The labels are");
            if (!maker.PrintLabelsFromXML(sent.text, printer.text, document))
                furniture.status("The server has no labels for this request");
        }));
        furniture.button("Draw an appointment card", demo.reporting(() => {
            maker.SetPrinterObject(printer.text);
            this.drawCard(maker);
            spooled("The card is");
        }));
        sent = furniture.output("txtRequest");
        sent.text = request();
    },

    drawCard(maker) {
        const inches = 5;
        const write = (points, text) => {
            maker.FontSize(points);
            maker.IncrementCurrentX(2.25);
            maker.PrintLine(text);
            maker.IncrementCurrentY(0.15);
        };
        maker.ScaleMode(inches);
        maker.Font("Arial");
        maker.IncrementCurrentY(1);
        write(18, "Your next appointment");
        write(11, "Mary-Ann O'Neil with Dr. Alvarez");
        write(11, "Friday, March 15, at three o'clock");
        maker.PrintImage(LoadPicture("c:\\logo.svg"), 1, 1);
        maker.DrawBox(0.75, 0.75, 6.5, 2.4);
        maker.DrawLine(2.25, 1.33, 5, 1.33);
        maker.DrawCircle(5.75, 1.6, 0.45);
        maker.DrawLine(5.75, 1.6, 5.75, 1.22);
        maker.DrawLine(5.75, 1.6, 6.02, 1.6);
        maker.EndDoc();
    },

    tour() {
        const status = () => user.read("lblStatus").text;
        const press = (button, printer) => {
            user.choose("lstPrinter", printer);
            return demo.dialogsOf(() => user.click(button)).map(dialog => dialog.title);
        };

        user.choose("lstAddressType", "Both");
        for (const printer of ["Label Printer", "Okidata ML320"]) {
            demo.checkEqual(press("Print labels", printer), [], `the dialogs of a job for ${printer}`);
            demo.check(status().startsWith("The labels are"), "the labels to be printed");
        }
        demo.screenshot("labels.png");

        demo.checkEqual(press("Print labels", "A printer that is gone"), ["Printer is not valid"], "the dialogs");
        demo.check(status().includes("printer is missing"), "the page to hear of the missing printer");
        demo.checkEqual(press("Draw an appointment card", "Front Desk"), [], "the dialogs of the drawing");
    },
});
