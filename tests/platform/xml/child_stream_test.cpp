/*
 * Loads XML with a stream attached that receives the children of chosen elements during the load.
 * A child goes to take as a whole element, or to takeStartTag without its content when
 * needsOnlyStartTag says so, and the document keeps what was not taken. Recorder notes what it is
 * asked and given; the later tests derive from it to throw in the middle of a load or to measure
 * the heap.
 */
#include "platform/xml/document.h"

#include "tests/support/automation.h"
#include "tests/support/heap.h"

namespace qpx::xml {
namespace {

using testing::ElementsAre;

/// Takes the children of every x:list that does not say skip, keeps the elements named keep, and notes the rest.
class Recorder : public ChildStream {
public:
    Recorder() : ChildStream("urn:x", "list") {}

    // Notes the element before answering, so that asked also holds the ones refused.
    bool takesChildrenOf(const Element& element) override
    {
        asked.push_back(element.attribute("n").value_or(""));
        return !element.attribute("skip");
    }
    void take(const Element& child) override
    {
        taken.push_back(child.xml());
        if (child.baseName() == "keep")
            kept.push_back(std::static_pointer_cast<const Element>(child.shared_from_this()));
    }
    // Only a tag without a namespace qualifies; x:tag would still come as a whole element.
    bool needsOnlyStartTag(std::string_view namespaceUri, std::string_view baseName) const override
    {
        return namespaceUri.empty() && baseName == "tag";
    }
    void takeStartTag(const StartTag& child) override
    {
        std::string attributes;
        child.forEachAttribute([&](const AttributeView& each) {
            attributes += " " + each.name() + "{" + std::string(each.namespaceUri) + "}=" + std::string(each.value);
        });
        taken.push_back("start " + std::string(child.baseName()) + attributes);
    }

    std::vector<std::string> asked;
    std::vector<std::string> taken;
    std::vector<std::shared_ptr<const Element>> kept;
};

TEST(XmlStreaming, HandsOverTheChildrenOfChosenElementsAndLeavesThemEmpty)
{
    Recorder recorder;
    const auto document = Document::create();
    ASSERT_TRUE(
        document->loadXML("<r xmlns:x='urn:x'>"
                          "<x:list n='1'>text<a><b/></a><!--c--><?p?><![CDATA[d]]>"
                          "<tag x:v='&#x1;&amp;' w=''>inside<a/><x:list n='never'/></tag>"
                          "<x:list n='inner'><c/></x:list><x:keep/></x:list>"
                          "<x:list n='2' skip='1'><d/></x:list><list n='other'/><o><x:list n='3'><e/></x:list></o>"
                          "</r>",
                          &recorder))
        << document->parseError();

    // inner and never are not asked about: the first is itself a child handed over, the second
    // lies in the skipped content of tag. other has no namespace, and 3 is found although it lies
    // deeper.
    EXPECT_THAT(recorder.asked, ElementsAre("1", "2", "3"));
    // Text, comments, instructions and CDATA directly in the list are dropped. The references in
    // x:v arrive decoded, as the character 1 and an ampersand.
    EXPECT_THAT(recorder.taken, ElementsAre("<a><b/></a>", "start tag x:v{urn:x}=\x01& w{}=",
                                            "<x:list xmlns:x=\"urn:x\" n=\"inner\"><c/></x:list>",
                                            "<x:keep xmlns:x=\"urn:x\"/>", "<e/>"));
    EXPECT_EQ(document->xml(), "<r xmlns:x=\"urn:x\"><x:list n=\"1\"/><x:list n=\"2\" skip=\"1\"><d/></x:list>"
                               "<list n=\"other\"/><o><x:list n=\"3\"/></o></r>");

    // A child that the stream holds on to stands detached, and keeps the declaration of its prefix.
    ASSERT_EQ(recorder.kept.size(), 1u);
    EXPECT_EQ(recorder.kept.front()->parentNode(), nullptr);
    EXPECT_EQ(recorder.kept.front()->xml(), "<x:keep xmlns:x=\"urn:x\"/>");
    EXPECT_EQ(recorder.kept.front()->namespaceUri(), "urn:x");
}

TEST(XmlStreaming, ALoadThatFailsLeavesNothingWhateverTheStreamHasTaken)
{
    struct Failing : Recorder {
        void take(const Element& child) override
        {
            Recorder::take(child);
            if (child.baseName() == "fail")
                throw Error(ErrorCode::Overflow);
        }
    };
    const std::string start = "<r xmlns:x='urn:x'><x:list><a/>";
    // Both texts go wrong only after the child a, the first with a wrong end tag, the second with
    // a DOCTYPE.
    for (const std::string& text : {start + "<b></r>", start + "</x:list><!DOCTYPE r></r>"}) {
        SCOPED_TRACE(text);
        Failing stream;
        const auto document = Document::parse("<earlier/>");
        EXPECT_FALSE(document->loadXML(text, &stream));
        EXPECT_EQ(document->firstChild(), nullptr);
        EXPECT_NE(document->parseError(), "");
    }

    // What the stream raises reaches the caller, who may load the document again.
    Failing stream;
    const auto document = Document::create();
    EXPECT_ERROR(ErrorCode::Overflow, document->loadXML(start + "<fail/><after/></x:list></r>", &stream));
    EXPECT_THAT(stream.taken, ElementsAre("<a/>", "<fail/>"));
    EXPECT_EQ(document->firstChild(), nullptr);
    EXPECT_TRUE(document->loadBytes("<r/>", &stream));
    EXPECT_EQ(document->xml(), "<r/>");
}

TEST(XmlStreaming, ALoadHoldsNoCopyOfItsTextNorOfItsRewriting)
{
    // Indented, as servers write, and with line breaks in values, so that the parser is given another text.
    std::string text = "<r xmlns:x='urn:x'><x:list>";
    // Each row is 18 bytes, so the text comes to about 9 MB and the limit below to about 0.9 MB.
    for (int row = 0; row < 500'000; ++row)
        text += "\r\n\t<tag v='a\r\nb'/>";
    text += "\r\n</x:list></r>";

    struct Measuring : Recorder {
        void takeStartTag(const StartTag&) override
        {
            // At four fifths of the rows, a copy that grows with the reading would hold about 7
            // MB. The tags are counted but not recorded, as their strings would take heap too.
            if (++count == 400'000)
                heapLate = test::heapInUse();
        }
        std::size_t count = 0;
        std::size_t heapLate = 0;
    } stream;
    const auto document = Document::create();
    const std::size_t before = test::heapInUse();
    ASSERT_TRUE(document->loadXML(text, &stream)) << document->parseError();
    // Had the 400,000th tag never come, heapLate would still be 0 and the limit below would prove
    // nothing. The difference is signed because the heap may also have shrunk.
    EXPECT_EQ(stream.count, 500'000u);
    EXPECT_LT(static_cast<std::ptrdiff_t>(stream.heapLate) - static_cast<std::ptrdiff_t>(before),
              static_cast<std::ptrdiff_t>(text.size() / 10));
}

} // namespace
} // namespace qpx::xml
