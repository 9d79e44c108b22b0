/*
 * Checks that a report's layout and its finished pages survive saving, that damaged documents are
 * refused, that the object model answers calls made by name, and that RTF and SVG input is read,
 * laid out and cut down as intended. Most layout and page tests start from one report holding a
 * control of each kind, whose order matters because later checks pick controls and page items by
 * position. The rich text tests instead feed short sources straight to the reader and compare the
 * plain text, the styled paragraphs or the placed lines that come out.
 */
#include "tests/platform/reportkit/reports.h"

#include "platform/automation/classes.h"
#include "platform/automation/text.h"
#include "platform/reportkit/text/rtf_reader.h"
#include "tests/support/automation.h"

namespace qpx::reportkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A plain PBM of one black pixel: width 1, height 1, bit 1. Each call builds a new picture, so
// tests compare the bytes and not the pointers.
forms::PicturePtr dot()
{
    const std::string bitmap = "P1 1 1 1\n";
    return forms::Picture::fromBytes({bitmap.begin(), bitmap.end()});
}

/// A value that differs from the property's present one.
Variant otherValue(const Property& property, const Variant& present)
{
    // A choice takes its second value if the first is present and its first otherwise, so a
    // property of this kind needs two choices at least. Numbers move by 3 but keep their variant
    // type, as the later comparison is between variants. Text gets a quote and a non-ASCII letter,
    // to strain the saved form. A property of kind Other stays as it is.
    switch (property.kind) {
    case PropertyKind::Boolean: return !toBoolean(present);
    case PropertyKind::Choice: return property.choices[present == Variant(property.choices[0].value)].value;
    case PropertyKind::Number:
    case PropertyKind::Length: return convert(toDouble(present) + 3, present.type());
    case PropertyKind::Color: return 0x123456;
    case PropertyKind::Picture: return dot();
    case PropertyKind::Other: return present;
    default: return "'" + property.name + " é";
    }
}

// The report comes first, then each section directly followed by its own controls. Two reports of
// the same structure therefore give lists that match index by index. The pointers own nothing, so
// the report must outlive the list.
std::vector<Element*> elementsOf(Report& report)
{
    std::vector<Element*> elements{&report};
    for (const auto& section : report.Sections) {
        elements.push_back(section.get());
        for (const auto& control : section->Controls)
            elements.push_back(control.get());
    }
    return elements;
}

// In the detail section the label is control 0, the field 1, the rich text 2, the image 3 and the
// signature 4, followed by line, shape and data control. Tests rely on these positions, so a new
// control belongs at the end.
std::shared_ptr<Report> reportWithEveryControl()
{
    const auto report = std::make_shared<Report>();
    auto& controls = report->Sections.Item("Detail")->Controls;
    addLabel(*report->Sections.Item("Detail"), "A caption of several lines").Hyperlink = "Name";
    // An expression and not a column name: 1.5 * 3 gives the 4.5 that the saved pages are checked
    // for. Its left edge of 2000 keeps it clear of the label, which is 1440 wide and carries the
    // hyperlink.
    addField(*report->Sections.Item("Detail"), "=1.5 * 3", 2000).OutputFormat = "0.00";
    controls.Add<RichEdit>()->setText("{\\rtf1\\qc one {\\b two}\\par\\tx900 three}");
    controls.Add<Image>()->Picture = dot();
    controls.Add<Signature>()->drawing = Drawing::fromSvg("<svg viewBox='0 0 9 9'><path d='M0 0L9 9'/></svg>");
    for (const char* progId : {Line::progId, Shape::progId, DataControl::progId})
        controls.Add(progId);
    return report;
}

TEST(Layout, KeepsEveryProperty)
{
    // Every saved property is first moved off its present value, where its kind allows. Otherwise
    // a property that the layout forgot would go unnoticed, since the fresh report would hold the
    // same default.
    const auto report = reportWithEveryControl();
    for (Element* element : elementsOf(*report)) {
        for (const Property& property : element->properties()) {
            if (property.saved)
                property.set(*element, otherValue(property, property.get(*element)));
        }
    }
    Bytes saved = report->SaveLayout();
    saved.resize(saved.size() + 100); // A binary column of fixed length pads it.
    const auto loaded = std::make_shared<Report>();
    loaded->LoadLayout(saved);

    const auto originals = elementsOf(*report);
    const auto copies = elementsOf(*loaded);
    // The loop below indexes both lists with one counter, so a differing count has to end the test
    // here.
    ASSERT_EQ(copies.size(), originals.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        for (const Property& property : originals[i]->properties()) {
            // Pictures are left to the byte comparison below, because the loaded report holds a
            // picture object of its own.
            if (property.kind != PropertyKind::Picture) {
                EXPECT_EQ(property.get(*copies[i]), property.get(*originals[i])) << property.name;
            }
        }
    }
    EXPECT_EQ(loaded->Sections.Item(1)->Controls.Item<Image>(3)->Picture->bytes(), dot()->bytes());
    EXPECT_EQ(loaded->Sections.Item(1)->Controls.Item<RichEdit>(2)->Text(), "one two\r\nthree");
}

TEST(Layout, DamageIsRefusedAndChangesNothing)
{
    // The report is run first so that there are pages to save. Both documents are kept as the
    // yardstick for the end of the test, where saving again must give the same bytes after all the
    // refused loads.
    const auto report = reportWithEveryControl();
    report->Run();
    const Bytes layout = report->SaveLayout();
    const Bytes pages = report->Pages->Save();
    const auto damaged = [](const Bytes& sound, const Bytes& otherKind) {
        // Besides damaged bytes, a loader has to refuse a sound document of the other kind, a
        // text, Null, an empty variant and an empty byte array.
        std::vector<Variant> documents{otherKind, "text", Null(), Variant(), Bytes()};
        // Each of the first 16 offsets is tried, then every 37th: 0 to 15, 16, 53, 90 and so on.
        // This covers the start closely without a load for every byte.
        for (std::size_t at = 0; at < sound.size(); at += at < 16 ? 1 : 37) {
            // Ends before the byte at this offset, so even the longest of these lacks one byte or
            // more.
            documents.emplace_back(Bytes(sound.begin(), sound.begin() + at));
            Bytes changed = sound;
            // A non-zero mask changes the byte whatever its value, so no entry can equal the sound
            // document by chance.
            changed[at] ^= 0x14;
            documents.emplace_back(changed);
        }
        return documents;
    };
    for (const Variant& document : damaged(layout, pages))
        EXPECT_ERROR(ErrorCode::InvalidFileFormat, report->LoadLayout(document));
    for (const Variant& document : damaged(pages, layout))
        EXPECT_ERROR(ErrorCode::InvalidFileFormat, report->Pages->Load(document));
    EXPECT_EQ(report->SaveLayout(), layout);
    EXPECT_EQ(report->Pages->Save(), pages);
}

// The loaded pages belong to a report with a default layout of its own. Running it must still give
// the strips of the saved pages, so the run may not replace them.
TEST(SavedPages, ComeBackWholeAndOutlastARun)
{
    const auto report = reportWithEveryControl();
    const auto texts = run(*report);
    const auto loaded = std::make_shared<Report>();
    loaded->Pages->Load(report->Pages->Save());

    EXPECT_EQ(run(*loaded), texts);
    const Page& page = loaded->Pages->pages()[0];
    const Page& original = report->Pages->pages()[0];
    // With margins of an inch, 1440 twips, x 1500 lies 60 into the label, and x 3500 lies 2060 in,
    // over the field, which has no link.
    ASSERT_TRUE(page.hyperlinkAt({1500, 1900}));
    EXPECT_EQ(page.hyperlinkAt({1500, 1900})->style->hyperlink, "Name");
    EXPECT_FALSE(page.hyperlinkAt({3500, 1900}));
    // The value comes back as the number 4.5 and not just as the formatted text. Item 1 is the
    // field, as items follow the order in which the controls were added.
    EXPECT_EQ(std::get<TextItem>(page.items[1]).value, Variant(4.5));
    // Dereferenced to compare what the styles hold, since each report has its own style objects.
    EXPECT_EQ(*std::get<TextItem>(page.items[1]).style, *std::get<TextItem>(original.items[1]).style);
    EXPECT_EQ(std::get<RichTextItem>(page.items[2]).lines, std::get<RichTextItem>(original.items[2]).lines);
    EXPECT_THAT(std::get<DrawingItem>(page.items[4]).drawing->svg(), HasSubstr("M0 0L9 9"));
}

TEST(Model, IsCalledByNameInAnyLetterCase)
{
    const ObjectPtr report = createObject("ddactivereports2.activereport");
    const auto controlsOf = [&](const char* section) {
        return toObject(report->call("sections", section))->child("Controls");
    };
    // This first label goes into another section, yet the one added to the detail is expected to
    // be Label2. Default names are thus numbered through the whole report and not for each
    // section.
    controlsOf("pageheader")->call("Add", "ddactivereports2.label");
    const ObjectPtr label = toObject(controlsOf("DETAIL")->call("Add", "DDActiveReports2.Label"));
    EXPECT_EQ(label->call("Name"), Variant("Label2"));

    // The size arrives as text and must be converted. It is put before the style, which names no
    // size, so the 12 in the expected font shows that a style leaves alone what it does not
    // mention. The declaration without a colon is skipped and the one after it still counts.
    label->child("Font")->put("size", "12");
    label->put("Style", "background-color:RGB(189, 173, 153);font-family: Tahoma;nonsense;font-weight:bold");
    const auto typed = std::dynamic_pointer_cast<Label>(label);
    EXPECT_EQ(typed->Font, (forms::Font{"Tahoma", 12, true}));
    EXPECT_EQ(typed->frame().background, forms::rgb(189, 173, 153));
    // Feeding the style text to a second label shows that reading the property gives a text from
    // which font and frame can be restored.
    Label twin;
    twin.setStyle(typed->Style());
    EXPECT_EQ(twin.Font, typed->Font);
    EXPECT_EQ(twin.frame(), typed->frame());

    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, label->put("Alignment", 7));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, label->put("Height", 2'000'000'000));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, label->child("Font")->put("Size", 0));
    EXPECT_ERROR(ErrorCode::MemberNotFound, label->put("DataField", "x"));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, controlsOf("Nowhere"));
    // The detail holds one control, at index 0, so 1 is already past the end.
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, controlsOf("Detail")->call("Item", 1));
    EXPECT_ERROR(ErrorCode::CannotCreateObject, controlsOf("Detail")->call("Add", "WScript.Shell"));

    // The layout goes out and in again through calls by name, as a variant and not as typed bytes.
    report->call("LoadLayout", report->call("SaveLayout", "", 2));
    report->call("Run", false);
    EXPECT_EQ(report->child("Pages")->call("Count"), Variant(1));
}

TEST(Model, ASectionOutlivesItsReport)
{
    // The temporary report is gone at the end of this statement and only the section is still
    // held. Adding a control afterwards must still find it a default name.
    const auto section = std::make_shared<Report>()->Sections.Item("Detail");
    EXPECT_EQ(section->Controls.Add<Field>()->Name, "Field1");
}

TEST(Model, ThePaperFollowsTheCodeTheSizeAndTheOrientation)
{
    using enum PageOrientation;
    // Each row is code, width, height and orientation, then the expected sheet. Code 1 gives 12240
    // by 15840, turned by landscape, even with a height of 0. With 256 the given size counts:
    // landscape turns 12240 by 15840, but leaves 5040 by 1620 alone because it is already wider
    // than tall. Portrait does not turn that size either.
    const std::pair<PaperSettings, Size> cases[] = {
        {{}, {12240, 15840}},
        {{1, 15840, 0, Landscape}, {15840, 12240}},
        {{256, 12240, 15840, Landscape}, {15840, 12240}},
        {{256, 5040, 1620, Landscape}, {5040, 1620}},
        {{256, 5040, 1620, Portrait}, {5040, 1620}},
    };
    for (const auto& [paper, size] : cases) {
        Report report;
        report.PageSettings = {paper};
        EXPECT_EQ(report.sheet().size, size);
    }
}

TEST(RichText, ReadsTheTextOfRtf)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain {\\b}\r\nsecond\rthird", "plain {\\b}\r\nsecond\r\nthird"},
        {"{\\rtf1 a\\par\r\n\\par b\\line c\\tab d\\par\r\n}\r\n", "a\r\n\r\nb\nc\td"},
        {"{\\rtf1 \\'e9\\'80 \\{\\\\\\} \\ldblquote x\\rdblquote}", "é€ {\\} “x”"},
        {"{\\rtf1 \\u937?a{\\uc2\\u956\\'3f\\'3fb}\\u-10179?\\u-8704?}", "Ωaμb😀"},
        {"{\\rtf1{\\info{\\title t}}{\\*\\generator g;}{\\pict\\bin3 }}}}a{\\v hidden}{\\deleted no}b}", "[picture]ab"},
        {"{\\rtf1{\\footer f}{\\headerl h\\par}{\\headerr{\\pict 00}h\\par}a{\\*\\footnote n}b}", "h\r\nab\r\nn\r\nf"},
        {"{\\rtf1{\\field{\\*\\fldinst INCLUDETEXT \"c:x\"}{\\fldrslt shown}}}", "shown"},
        {"{\\rtf1 cut {\\b sho", "cut sho"},
        {"{\\rtf1 a}}b\\'z\\fs99999999999999\\cf9\\f-1 c\\", "a\r\nbzc"},
    };
    // Headers come before the body, notes and footers after it, and the two headers that both say
    // "h" give it once. A source that breaks off keeps what was read so far. Text after the
    // closing brace starts a new line, and a bad hex escape, a huge size or an unknown font or
    // colour must not stop the reader.
    for (const auto& [source, text] : cases)
        EXPECT_EQ(readRichText(source, {}).plainText(), text) << source;
}

TEST(RichText, KeepsTheMeaningThatAFontOrALevelGivesACharacter)
{
    // Leaves the document group open, so each case below adds its text and the loop adds the
    // closing brace. The default code page is 1250, while fonts 1 to 4 bring character sets of
    // their own.
    const std::string fonts =
        R"({\rtf1\ansicpg1250{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}{\f2\fcharset161 Arial;})"
        R"({\f3\fcharset128 Gothic;}{\f4\fcharset2 Wingdings;}})";
    const std::pair<const char*, const char*> cases[] = {
        {R"(50 {\f1 m}g {\f1\'b3\u-3987\'6d\tab\u181?}m)", "50 μg ≥μ\tµm"},
        {R"(\f2\'ec\plain\'a3\f3\'93)"
         "\r\n"
         R"(\'fa)",
         "μŁ日"},
        {R"(50 {\field{\*\fldinst{\f0 SYMBOL 109 \\f "Symbol" \\s 12}}{\fldrslt\f1}}g)", "50 μg"},
        {R"({\field{\*\fldinst SYMBOL 0xB0}{\fldrslt\'b0}}{\field{\*\fldinst PAGE}{\fldrslt 2}})", "°2"},
        {R"(\f4\'fe \'a8\f0 x)", "☑ ☐x"},
        {R"(10{\super 9}/L, O\sub 2\nosupersub 2, 1\up6 st\up0 1)", "10⁹/L, O₂2, 1st1"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(readRichText(fonts + source + "}", {}).plainText(), text) << source;
}

TEST(RichText, ReadsTheLookOfRtf)
{
    // Sizes are in half points, so \fs21 is 10.5. The empty first colour entry makes \cf1 red. The
    // inner \panose group must not leak into the name Georgia, and closing the group around "b"
    // brings back Georgia 10 for "c". \pard and \plain drop centring, indent, tab stop, italic and
    // underline before "d".
    const auto text = readRichText("{\\rtf1\\deff1{\\fonttbl{\\f0\\fmodern Courier New;}{\\f1{\\*\\panose 02}Georgia;}}"
                                   "{\\colortbl ;\\red255\\green0\\blue0;}\\qc\\li720\\tx900 a{\\f0\\fs21\\b\\cf1 b}"
                                   "\\i\\ul c\\par\\pard\\plain\\qr d}",
                                   {});
    ASSERT_EQ(text.paragraphs.size(), 2U);
    EXPECT_EQ(text.paragraphs[0], (Paragraph{.runs = {{"a", {{"Georgia", 10}}},
                                                      {"b", {{"Courier New", 10.5, true}, Color::Red}},
                                                      {"c", {{"Georgia", 10, false, true, true}}}},
                                             .alignment = TextAlignment::Center,
                                             .leftIndent = 720,
                                             .tabStops = {900}}));
    EXPECT_EQ(text.paragraphs[1], (Paragraph{{{"d", {{"Georgia", 10}}}}, TextAlignment::Right}));
}

TEST(RichText, CutsAFontNameThatEveryGroupWouldCopy)
{
    // Of the 100,000 characters 64 are kept, which bounds what nested groups carry with them.
    const auto text = readRichText("{\\rtf1{\\fonttbl{\\f0 " + std::string(100'000, 'x') + ";}}\\f0{{{a}}}}", {});
    EXPECT_EQ(text.paragraphs.at(0).runs.at(0).style.font.name, std::string(64, 'x'));
}

TEST(RichText, InsertsAMergeFieldAtACharacterPosition)
{
    RichEdit body;
    body.InsertField("A", 0);
    EXPECT_EQ(body.Text(), "[!A]");
    // Positions count characters, not bytes, and a line break counts as two. In "é\r\nxy" position
    // 4 is therefore before the y, and 1 is right after the é although that takes two bytes in
    // UTF-8.
    body.setText("é\r\nxy");
    body.InsertField("B", 4);
    body.InsertField("C", static_cast<std::int32_t>(text::length(body.Text())));
    body.InsertField("D", 1);
    EXPECT_EQ(body.Text(), "é[!D]\r\nx[!B]y[!C]");
}

TEST(RichText, BreaksAndPlacesLines)
{
    // Each character is 120 twips wide, so a line holds ten.
    const auto lines = [](const std::string& rtf) {
        Texts result;
        // Ten characters take 1200 of the 1205 twips. Each run is written as its left edge,
        // rounded to tens so that small differences in measuring do not matter, followed by its
        // text.
        for (const RichLine& line : breakLines(readRichText("{\\rtf1" + rtf + "}", {{"Courier New", 10}}), 1205)) {
            result.emplace_back();
            for (const PlacedRun& run : line.runs)
                result.back() += "@" + std::to_string((run.left + 5) / 10 * 10) + run.text;
        }
        return result;
    };
    // Spaces at a break hang over and are dropped. A word made of two runs moves as a whole: "aaaa
    // bbbbbb" would need 11 characters. A word too long for any line is cut at ten. A hyphen
    // between letters allows a break, one between digits does not, although "known 12-" would fit.
    EXPECT_THAT(lines(" aaaa bbbbb   c"), ElementsAre("@0aaaa bbbbb", "@0c"));
    EXPECT_THAT(lines(" aaaa bb{\\b bbbb}"), ElementsAre("@0aaaa", "@0bb@240bbbb"));
    EXPECT_THAT(lines(" abcdefghijklm"), ElementsAre("@0abcdefghij", "@0klm"));
    EXPECT_THAT(lines(" a well-known 12-34"), ElementsAre("@0a well-", "@0known", "@012-34"));
    // The first tab goes to the stop at 300. Past that stop, c goes on to 720. With a hanging
    // indent the left indent of 360 itself acts as a stop.
    EXPECT_THAT(lines("\\tx300 a\\tab b\\tab c\\line\\line d"), ElementsAre("@0a@300b@720c", "", "@0d"));
    EXPECT_THAT(lines("\\li360\\fi-360 -\\tab aaaaa bbb"), ElementsAre("@0-@360aaaaa", "@360bbb"));
    // Right aligned, two characters start at 1205 - 240 = 965, written as 970, so the space before
    // \par does not count. Justifying pushes "bb" to the same edge but leaves the last line of the
    // paragraph alone. An indent of 9000 is held back so that text still fits within the width.
    EXPECT_THAT(lines("\\qr ab \\par\\qc ab"), ElementsAre("@970ab", "@480ab"));
    EXPECT_THAT(lines("\\qj aa bb cccccc d"), ElementsAre("@0aa @970bb", "@0cccccc d"));
    EXPECT_THAT(lines("\\li9000\\ri-900 aa bb"), ElementsAre("@960aa", "@960bb"));
    // The two paragraphs of the first cell are joined by a space on one line, and the second cell
    // starts at the first one's right edge, 500.
    EXPECT_THAT(lines("\\trowd\\cellx500\\cellx999\\pard\\intbl a\\par b\\cell c\\cell\\row"),
                ElementsAre("@0a b@500c"));
}

TEST(Drawing, KeepsWhatCanBeReadAndNothingFromOutside)
{
    // The source breaks off inside the second path. What was complete is kept, the open elements
    // are closed, and the unfinished path is dropped. Style sheet, entity, linked image and
    // external use must all vanish, while the embedded PNG stays.
    const auto drawing = Drawing::fromSvg(R"(<?xml version="1.0"?><?xml-stylesheet href="/outside.css" type="text/css"?>
        <!DOCTYPE svg [<!ENTITY file SYSTEM "/outside.txt">]>
        <svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 10 10">
        <image xlink:href="/outside.png"/><image href="data:outside;base64,PHN2Zz4="/><use xlink:href="outside.svg#a"/>
        <image xlink:href="data:image/png;base64,iVBORw0K"/><g><path d="M0 0L9 9"/><path d="M1)");
    ASSERT_TRUE(drawing);
    EXPECT_THAT(drawing->svg(), Not(HasSubstr("outside")));
    EXPECT_THAT(drawing->svg(), HasSubstr("iVBORw0K\"/><g><path d=\"M0 0L9 9\"/></g></svg>"));
    // Markup whose root is not an svg element gives no drawing at all, so callers must test the
    // result before they use it.
    EXPECT_FALSE(Drawing::fromSvg("<html><body>Please log in</body></html>"));
}

} // namespace
} // namespace qpx::reportkit
