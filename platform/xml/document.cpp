#include "platform/xml/document.h"

#include "platform/automation/text.h"
#include "platform/system/files.h"
#include "platform/xml/internal/encoding.h"
#include "platform/xml/internal/loading.h"
#include "platform/xml/internal/prepare.h"
#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

#include <libxml/parserInternals.h>

namespace qpx::xml {
namespace {

// HUGE lifts the limit on one value's length. NOENT only resolves "&amp;" and its kin early, as no DOCTYPE gets here.
constexpr int parserOptions = XML_PARSE_HUGE | XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_COMPACT;

using Parser = std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)>;

/// Hands the text to the parser a piece at a time, as a file would be, so that the parser never holds a copy of it all.
class TextSource {
public:
    /// The text must outlive the parser.
    explicit TextSource(PreparedText& text) : text_(text) {}

    Parser parser()
    {
        Parser parser(xmlCreateIOParserCtxt(nullptr, nullptr, read, nullptr, this, XML_CHAR_ENCODING_NONE),
                      xmlFreeParserCtxt);
        if (!parser)
            throw Error(ErrorCode::OutOfMemory);
        return parser;
    }

private:
    static int read(void* context, char* buffer, int size)
    {
        try {
            return static_cast<int>(
                static_cast<TextSource*>(context)->text_.read(buffer, static_cast<std::size_t>(size)));
        } catch (...) {
            return -1; // The parser fails the load, as for a file that cannot be read.
        }
    }

    PreparedText& text_;
};

/// Goes past the handlers that turn a load's errors into a failed load.
struct StreamFailure {
    std::exception_ptr raised;
};

/// Builds in the given document rather than in a new one, because its detached nodes still refer to it.
void parseInto(xmlDoc* document, std::string_view text, ChildStream* stream)
{
    PreparedText prepared(text);
    if (prepared.size() == 0)
        throw xmlError("There is no document element.");
    if (prepared.size() > Document::maxTextBytes)
        throw xmlError("The document is too large.");
    TextSource source(prepared);
    const Parser parser = source.parser();
    xmlDictReference(document->dict);
    xmlDictFree(std::exchange(parser->dict, document->dict));
    xmlCtxtUseOptions(parser.get(), parserOptions);
    parser->loadsubset |= XML_SKIP_IDS;
    parser->myDoc = document;

    Loading loading(*parser, stream);
    const bool wellFormed = xmlParseDocument(parser.get()) == 0;
    if (loading.streamFailure())
        throw StreamFailure{loading.streamFailure()};
    if (!loading.firstError().empty() || !wellFormed)
        throw xmlError("The text is not well-formed: " +
                       text::trim(text::replaceAll(std::string(loading.firstError()), "\n", " ")));
}

} // namespace

Document::Document() : Node(newDocument(), nullptr) {}

DocumentPtr Document::parse(std::string_view text)
{
    auto document = create();
    document->loadXML(text);
    return document;
}

bool Document::loadXML(std::string_view text, ChildStream* stream)
{
    xmlNode* const top = Tree::of(*this);
    Tree::detachChildren(top);
    try {
        if (const auto declaration = takeDeclaration(text)) {
            const std::string name(declarationName);
            Tree::append(top, xmlNewDocPI(top->doc, chars(name), chars(toStored(declaration->content))));
        }
        parseInto(top->doc, text, stream);
    } catch (const StreamFailure& failure) {
        fail("");
        std::rethrow_exception(failure.raised);
    } catch (const Error& error) {
        return fail(error.description());
    }
    parseError_.clear();
    return true;
}

bool Document::loadBytes(std::string_view bytes, ChildStream* stream)
{
    std::string buffer;
    std::string_view text;
    try {
        text = decodeBytes(bytes, buffer);
    } catch (const Error& error) {
        return fail(error.description());
    }
    return loadXML(text, stream);
}

bool Document::load(std::string_view path)
{
    try {
        return loadBytes(system::readFile(system::nativePath(path)));
    } catch (const Error& error) {
        return fail(error.description());
    }
}

bool Document::fail(std::string reason)
{
    Tree::detachChildren(Tree::of(*this));
    parseError_ = std::move(reason);
    return false;
}

void Document::save(std::string_view path, system::FileAccess access) const
{
    if (!documentElement())
        throw xmlError("A document without an element cannot be saved.");
    system::replaceFile(system::nativePath(path), xml() + "\r\n", access);
}

ElementPtr Document::documentElement() const
{
    return Tree::wrapElement(xmlDocGetRootElement(Tree::of(*this)->doc));
}

ElementPtr Document::createElement(std::string_view name)
{
    return Tree::wrapElement(xmlNewDocNode(Tree::of(*this)->doc, nullptr, chars(checkedName(name)), nullptr));
}

NodePtr Document::createTextNode(std::string_view text)
{
    return Tree::wrap(newText(Tree::of(*this)->doc, text));
}

} // namespace qpx::xml
