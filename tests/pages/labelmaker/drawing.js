include("../expect.js");

const maker = new ActiveXObject("QPXLabelMaker.LabelMaker");
const printer = maker.getPrintobj();

const printers = maker.GetPrinterCollection();
expectEqual([printers.Count, printers.Item(1).DeviceName], [3, "Back Office"]);
expectEqual(call(maker, "GetPrinterOrientation").type, "Integer");

maker.SetPrinterObject("back office");
maker.SetPrinterObject("Gone");
expectEqual(printer.DeviceName, "Back Office");

maker.ScaleMode(5);
maker.Font("Courier New");
maker.FontSize(20);
maker.IncrementCurrentX(1.25);
maker.IncrementCurrentY(0.5);
maker.PrintLine(12.5);
maker.Printsomething();
maker.PageBreak();

maker.DrawLine(1, 1, 3, 1);
maker.DrawBox(3, 3, 1, 2);
maker.DrawCircle(5, 5, 1);
maker.PrintImage(LoadPicture("c:\\logo.pbm"), 7, 2);

expectError(94, () => maker.PrintLine(null));
expectError(13, () => maker.DrawLine(1, 1, "far", 1));
expectError(13, () => maker.PrintImage("logo", 0, 0));
expectError(380, () => maker.ScaleMode(9));
maker.EndDoc();

expectEqual(maker.GetDefaultPrinterName(), "Front Desk");
