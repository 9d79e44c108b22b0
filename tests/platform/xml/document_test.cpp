/*
 * Checks XML documents from reading to writing: which text is accepted, what comes back, how nodes
 * move between documents and how XPath finds them. A load that fails empties the document and
 * fills parseError, while a call that would break the tree raises an error and changes nothing. A
 * saved file is also read by the xmllint program, so that reader and writer cannot hide a shared
 * mistake. The last test works through names and Variants instead of the typed methods.
 */
#include "platform/xml/document.h"

#include "platform/automation/classes.h"
#include "tests/support/automation.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"

namespace qpx::xml {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

std::string repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string nested(int depth)
{
    return repeated("<a>", depth) + repeated("</a>", depth);
}

TEST(XmlReading, TheDeclarationIsANodeAndIndentationIsNot)
{
    const auto document = Document::parse("\r\n<?xml version='1.0' encoding='UTF-16'?>\r\n"
                                          "<r>\r\n\t<a> </a>\r\n\t<!--é--><b><![CDATA[<\r\n]]></b></r>\r\n");
    ASSERT_EQ(document->childNodes().size(), 2u) << document->parseError();
    EXPECT_EQ(document->firstChild()->baseName(), "xml");
    // The blank in a stays because it is the whole content; line breaks and tabs beside other
    // nodes go. The declared encoding is not written back.
    EXPECT_EQ(document->xml(), "<?xml version=\"1.0\"?>\r\n<r><a> </a><!--é--><b><![CDATA[<\r\n]]></b></r>");

    document->removeChild(document->firstChild());
    EXPECT_EQ(document->firstChild(), document->documentElement());
    EXPECT_EQ(document->text(), " <\r\n");
}

TEST(XmlReading, KeepsEveryCharacterOfAValueThroughReadingAndWriting)
{
    const std::string values[] = {
        "  both ends ",     " ", "\r\n", "Dear Sir,\r\n\r\n\tYours\n\r", "a\0b\x01\x0c\x1f"s, "é€😀\uFFFD",
        "\uFDD00041\uFFFF",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        // A standard parser turns CR LF into LF, makes blanks of line breaks and tabs in
        // attributes, and refuses most control characters; here all of them have to survive
        // unescaped.
        const auto raw = Document::parse("<r a='" + value + "'>" + value + "</r>");
        const auto built = Document::create();
        built->appendElement("r")->setAttribute("a", value);
        built->documentElement()->setText(value);

        // The value arrives in three ways: read as it stands, written and read again, or set by
        // methods and then written and read.
        for (const auto& document : {raw, Document::parse(raw->xml()), Document::parse(built->xml())}) {
            ASSERT_TRUE(document->documentElement()) << document->parseError();
            EXPECT_EQ(document->documentElement()->attribute("a"), value);
            EXPECT_EQ(document->text(), value);
            EXPECT_TRUE(document->selectElement("r[@a=" + xpathLiteral(value) + "]"));
        }
    }
    EXPECT_EQ(Document::parse("<r a='&#x26;&lt;&#0;&#xC;&#x41;'/>")->documentElement()->attribute("a"), "&<\0\fA"s);
}

TEST(XmlReading, BadTextLeavesADocumentWithoutNodes)
{
    test::writeProfileFile("secret", "secret");
    // The file exists, so the refusal cannot come from a failure to find it.
    const std::string external =
        "<!DOCTYPE r [<!ENTITY e SYSTEM 'file://" + test::profilePath("secret").string() + "'>]><r>&e;</r>";
    std::string manyAttributes = "<r";
    // The loop includes maxAttributes itself and so makes one attribute too many.
    for (int index = 0; index <= Document::maxAttributes; ++index)
        manyAttributes += " a" + std::to_string(index) + "=''";

    // Depth is tried one past the limit and far past it, where a reader that recurses for each
    // level could run out of stack before refusing.
    const std::string cases[] = {
        "",
        " ",
        "Server busy",
        "<r>",
        "<r",
        "<r a='",
        "<r></R>",
        "<r/><r/>",
        "<r/>text",
        "<r/>\0<"s,
        "</r>",
        "<r a=1/>",
        "<r a='1' a='2'/>",
        "<r a='<'/>",
        "<r>&nbsp;</r>",
        "<r>&#xD800;</r>",
        "<r>\xFF</r>",
        "<p:r/>",
        "<r><!--</r>",
        "<?xml version='1.0'?>",
        "<?xml nonsense?><r/>",
        "<r><?xml version='1.0'?></r>",
        "<!DOCTYPE r><r/>",
        "<!----><!DOCTYPE r><r/>",
        external,
        nested(maxDepth + 1),
        nested(200'000),
        manyAttributes + "/>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto document = Document::parse("<earlier/>");
        EXPECT_FALSE(document->loadXML(text));
        EXPECT_EQ(document->firstChild(), nullptr);
        EXPECT_NE(document->parseError(), "");
    }
    EXPECT_TRUE(Document::create()->loadXML(nested(maxDepth)));
    // A bare search for DOCTYPE would wrongly refuse this text, where it is plain content.
    EXPECT_TRUE(Document::create()->loadXML("<r a='>'><![CDATA[<!DOCTYPE html>]]></r>"));
}

TEST(XmlReading, BytesFollowTheirMarkOrDeclaration)
{
    // Byte 0x80 under ISO-8859-1 is read as the euro sign, as Windows-1252 has it. In the third
    // text 3D D8 00 DE is the surrogate pair D83D DE00, low byte first.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF<r>é</r>", "é"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9\x80</r>", "é€"},
        {"\xFF\xFE<\0r\0>\0\xE9\0\x3D\xD8\x00\xDE<\0/\0r\0>\0"s, "é😀"},
        {"\xFE\xFF\0<\0r\0>\0\xE9\0<\0/\0r\0>"s, "é"},
    };
    const auto document = Document::create();
    for (const auto& [bytes, text] : cases) {
        EXPECT_TRUE(document->loadBytes(bytes)) << document->parseError();
        EXPECT_EQ(document->text(), text);
    }
    EXPECT_FALSE(document->loadBytes("<?xml version='1.0' encoding='UTF-7'?><r/>"));
    EXPECT_THAT(document->parseError(), HasSubstr("utf-7"));
}

TEST(XmlFiles, AnotherReaderGetsBackWhatWasSaved)
{
    const std::string value = " <a> & \"b\" 'c'\t\r\né ";
    const auto document = Document::create();
    EXPECT_ERROR(ErrorCode::Unspecified, document->save("c:\\empty.xml"));
    document->appendElement("r")->setAttribute("a", value);
    document->documentElement()->setText(value);
    document->save("c:\\saved.xml");

    const std::string file = test::profilePath("drive_c/saved.xml");
    // xmllint normalises bare tabs and line breaks in an attribute, and CR in text, so these come
    // back only if saved as character references. The attribute comes first, then the text.
    EXPECT_EQ(test::runProgram({"xmllint", "--xpath", "concat(/r/@a, /r)", file}).output, value + value + "\n");
    EXPECT_TRUE(document->load("C:\\SAVED.XML"));
    EXPECT_FALSE(document->load("c:\\missing.xml"));
    EXPECT_EQ(document->documentElement(), nullptr);
}

TEST(XmlTree, ANodeMovesToAnotherDocumentWithItsNamespacesAndOutlivesBoth)
{
    auto source = Document::parse("<r xmlns:p='urn:p' xmlns:q='urn:q'><p:a xml:lang='en'><b p:c='1'/></p:a><z/></r>");
    const auto moved = source->selectElement("//p:a");
    const auto inner = moved->childElements().front();
    // The node declares p itself because it uses it; q is not used and does not come along.
    const std::string text = R"(<p:a xmlns:p="urn:p" xml:lang="en"><b p:c="1"/></p:a>)";
    EXPECT_EQ(moved->xml(), text);

    auto target = Document::create();
    target->appendChild(moved);
    EXPECT_EQ(source->documentElement()->childNodes().size(), 1u);
    // The moved nodes belong to target now, so this variable held the last reference to the source
    // document.
    const std::weak_ptr<Document> watched = std::exchange(source, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(target->xml(), text);
    EXPECT_EQ(target->selectElement("//*[@p:c=1]"), inner);

    target->loadXML("<other/>");
    // The load has dropped the nodes from target's tree, yet they still keep their owner document
    // alive, as the last check shows.
    target.reset();
    EXPECT_EQ(moved->parentNode(), nullptr);
    EXPECT_EQ(inner->parentNode()->xml(), text);
    EXPECT_EQ(inner->ownerDocument()->xml(), "<other/>");
}

TEST(XmlTree, RefusesWhatWouldNotBeADocument)
{
    const auto document = Document::parse("<?xml version='1.0'?><r><a/></r>");
    const auto root = document->documentElement();
    const auto child = root->childElements().front();

    // InvalidCall marks an argument that is null or no child of this node; Unspecified marks a
    // result that would be no proper document, such as a cycle, a second root or a bad name.
    EXPECT_ERROR(ErrorCode::InvalidCall, root->appendChild(nullptr));
    EXPECT_ERROR(ErrorCode::InvalidCall, document->removeChild(child));
    EXPECT_ERROR(ErrorCode::Unspecified, child->appendChild(root));
    EXPECT_ERROR(ErrorCode::Unspecified, document->appendElement("second"));
    EXPECT_ERROR(ErrorCode::Unspecified, root->appendChild(document->firstChild()));
    EXPECT_ERROR(ErrorCode::Unspecified, root->appendElement("a b"));
    EXPECT_ERROR(ErrorCode::Unspecified, root->setAttribute("a='1' b", "2"));
    // maxDepth levels placed under root make one too many.
    EXPECT_ERROR(ErrorCode::Unspecified, root->appendChild(Document::parse(nested(maxDepth))->documentElement()));
    EXPECT_EQ(root->xml(), "<r><a/></r>");
}

TEST(XmlPath, SelectsFromAttachedAndDetachedNodes)
{
    const auto document = Document::parse("<v><column n='a' NonSum='1'/><column n='b'/><column NonSum='1.0'/></v>");
    // Compared as numbers, 1 and 1.0 are equal.
    EXPECT_EQ(document->documentElement()->selectElements("column[@NonSum=1]").size(), 2u);
    EXPECT_EQ(document->selectSingleNode("//column[2]/@n")->text(), "b");
    EXPECT_EQ(document->selectSingleNode("//missing"), nullptr);
    // count(*) is valid XPath but yields a number, not nodes, and p has no declaration to resolve
    // it.
    for (const std::string& xpath : {""s, "column["s, "count(*)"s, "p:a"s, "nothing()"s, repeated("(", 100'000)})
        EXPECT_ERROR(ErrorCode::Unspecified, document->selectNodes(xpath));

    const auto detached = document->createElement("settings");
    // XPath 1.0 has no escape for quotes, so the third value, with both kinds, needs more than one
    // literal.
    for (const char* value : {"plain", "O'Neil", "'both' \"kinds\"'"}) {
        const auto added = detached->appendElement("add");
        added->setAttribute("value", value);
        EXPECT_EQ(detached->selectElement("add[@value=" + xpathLiteral(value) + "]"), added) << value;
    }
}

TEST(XmlByName, PagesBuildAndWalkDocuments)
{
    const ObjectPtr document = createObject("MSXML2.DOMDocument");
    EXPECT_EQ(Variant(document).typeName(), "DOMDocument");
    EXPECT_EQ(document->call("loadXML", "<r><a x='1' y='2'/></r>"), Variant(true));

    const ObjectPtr added = toObject(document->call("createElement", "a"));
    added->call("setAttribute", "x", 7);
    added->put("text", "seven");
    document->child("documentElement")->call("appendChild", added);

    const ObjectPtr found = toObject(document->call("getElementsByTagName", "a"));
    EXPECT_EQ(found->call("length"), Variant(2));
    // Items count from 0, and one past the end is Nothing rather than an error.
    EXPECT_EQ(found->call("item", 1), Variant(added));
    EXPECT_TRUE(found->call("item", 2).isNothing());
    EXPECT_EQ(added->call("getAttribute", "y"), Variant(Null()));
    // The index given to attributes picks from the list, so 1 selects y.
    EXPECT_EQ(toObject(toObject(found->call("item", 0))->call("attributes", 1))->call("value"), Variant("2"));
    EXPECT_EQ(document->call("xml"), Variant(R"(<r><a x="1" y="2"/><a x="7">seven</a></r>)"));
}

} // namespace
} // namespace qpx::xml
