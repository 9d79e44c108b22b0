/*
 * Describes LabelMaker to automation clients: each entry ties a public name and number to a C++
 * member and names its parameters. Clients call by that name or number, so changing either breaks
 * the ones that use it, while the C++ side can be renamed freely. The members themselves are
 * defined elsewhere in the library.
 */
#include "labelmaker/label_maker.h"

#include "platform/automation/describe.h"

namespace qpx::labelmaker {

const TypeInfo& LabelMaker::type() const
{
    // DrawLine and DrawBox take the same four parameters, so they share one list. Names stand in
    // the order of the member's own parameters, as "Data", "Top", "Left" do for PrintImage.
    const ParameterNames corners{byRef("x1"), byRef("y1"), byRef("x2"), byRef("y2")};
    // Static, so the table is built on the first call and the returned reference stays good. The
    // numbers are hexadecimal and may have gaps: PrintLabels ends in 03 and GetPrinterList in 0A.
    // A new method needs a number that no other entry has.
    static const auto info =
        describe<LabelMaker>(progId, "{099E6598-2926-414F-9FA5-8DA55030CB2E}")
            .method("PrintLabelsFromXML", 0x60030002, &LabelMaker::PrintLabelsFromXML,
                    {byRef("sXMLDoc"), byRef("sPrinterUNC"), byRef("objDoc")})
            .method("PrintLabels", 0x60030003, &LabelMaker::PrintLabels, {byRef("rs"), byRef("sPrinterUNC")})
            .method("GetPrinterList", 0x6003000A, &LabelMaker::GetPrinterList)
            .method("GetDefaultPrinterName", 0x6003000B, &LabelMaker::GetDefaultPrinterName)
            .method("GetPrinterOrientation", 0x6003000C, &LabelMaker::GetPrinterOrientation)
            .method("GetPrinterCollection", 0x6003000D, &LabelMaker::GetPrinterCollection)
            .method("SetPrinterObject", 0x6003000E, &LabelMaker::SetPrinterObject, {byRef("sPrinterName")})
            .method("EndDoc", 0x6003000F, &LabelMaker::EndDoc)
            .method("PrintLine", 0x60030010, &LabelMaker::PrintLine, {byRef("sOutput")})
            .method("IncrementCurrentX", 0x60030011, &LabelMaker::IncrementCurrentX, {byRef("dNumber")})
            .method("IncrementCurrentY", 0x60030012, &LabelMaker::IncrementCurrentY, {byRef("dNumber")})
            .method("ScaleMode", 0x60030013, &LabelMaker::ScaleMode, {byRef("iScaleMode")})
            .method("Font", 0x60030014, &LabelMaker::Font, {byRef("sFont")})
            .method("FontSize", 0x60030015, &LabelMaker::FontSize, {byRef("size")})
            .method("PageBreak", 0x60030016, &LabelMaker::PageBreak)
            .method("getPrintobj", 0x60030017, &LabelMaker::getPrintobj)
            .method("DrawLine", 0x60030018, &LabelMaker::DrawLine, corners)
            .method("DrawBox", 0x60030019, &LabelMaker::DrawBox, corners)
            .method("DrawCircle", 0x6003001A, &LabelMaker::DrawCircle, {byRef("x"), byRef("y"), byRef("rad")})
            .method("PrintImage", 0x6003001B, &LabelMaker::PrintImage, {byRef("Data"), byRef("Top"), byRef("Left")})
            .method("Printsomething", 0x6003001C, &LabelMaker::Printsomething)
            .method("GetTSSessionID", 0x6003001D, &LabelMaker::GetTSSessionID);
    return info;
}

} // namespace qpx::labelmaker
