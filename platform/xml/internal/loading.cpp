/*
 * Stands between libxml2's SAX callbacks and its own tree builder, so that a ChildStream can take
 * elements while the text is still being parsed. Events go on to the saved handlers unless they
 * lie directly inside a chosen element or in a child taken by its start tag. A whole child is
 * built in the tree, handed over at its end tag and then detached. What the stream raises is held
 * until the parser has returned, and parseInto looks for it before any parse error.
 */
#include "platform/xml/internal/loading.h"

#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

#include <libxml/SAX2.h>

namespace qpx::xml {

void StartTag::forEachAttribute(const std::function<void(const AttributeView&)>& visit) const
{
    std::string buffer;
    for (int i = 0; i < attributeCount_; ++i) {
        // The parts are local name, prefix, namespace URI, and the value's start and end. The
        // value has no terminating NUL, so its length is the distance between the last two.
        const unsigned char* const* const parts = attributes_ + 5 * i;
        visit({
            .prefix = view(parts[1]),
            .baseName = view(parts[0]),
            .namespaceUri = view(parts[2]),
            .value = fromStored(
                {reinterpret_cast<const char*>(parts[3]), static_cast<std::size_t>(parts[4] - parts[3])}, buffer),
        });
    }
}

// The handlers are copied into building_ before the body replaces any of them. The parser keeps a
// pointer to this object, which must therefore outlive the parse.
Loading::Loading(xmlParserCtxt& parser, ChildStream* stream) : parser_(parser), stream_(stream), building_(*parser.sax)
{
    parser_._private = this;
    xmlSAXHandler& callbacks = *parser_.sax;
    // The default handler would create a new document and put it in place of the one that
    // parseInto has set.
    callbacks.startDocument = nullptr;
    callbacks.serror = [](void* context, auto* error) { of(context).noteError(*error); };
    if (!stream_)
        return;
    callbacks.startElementNs = startElement;
    callbacks.endElementNs = endElement;
    callbacks.characters = characters;
    callbacks.ignorableWhitespace = blanks;
    callbacks.cdataBlock = characterData;
    callbacks.comment = comment;
    callbacks.processingInstruction = instruction;
}

Loading& Loading::of(void* context)
{
    // The context is the parser itself, as it was created without user data of its own.
    return *static_cast<Loading*>(static_cast<xmlParserCtxt*>(context)->_private);
}

void Loading::noteError(const ::xmlError& error)
{
    // Only the first error is kept, cut to 199 bytes so that the array still ends in a NUL.
    // Warnings do not count, nor does a namespace name that is not a valid URI, which libxml2
    // reports as an error.
    if (!firstError_.front() && error.level >= XML_ERR_ERROR && error.code != XML_WAR_NS_URI)
        view(reinterpret_cast<const xmlChar*>(error.message)).copy(firstError_.data(), firstError_.size() - 1);
}

void Loading::startElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                           int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                           const xmlChar** attributes)
{
    Loading& self = of(context);
    // Nothing is built in such a child; only the depth is kept. For <a><b/></a> it goes 1, 2, 1,
    // 0, and at 0 the parser is back in the chosen element.
    if (self.depthInStartTagChild_ > 0) {
        ++self.depthInStartTagChild_;
        return;
    }
    // Comparing the current node limits this to direct children. Elements further down belong to a
    // child that is being built whole.
    if (self.chosen_ && self.parser_.node == self.chosen_ &&
        self.stream_->needsOnlyStartTag(view(uri), view(localName))) {
        self.depthInStartTagChild_ = 1;
        self.guarded(
            [&] { self.stream_->takeStartTag(StartTag(view(uri), view(localName), attributes, attributeCount)); });
        return;
    }
    xmlNode* const parent = self.parser_.node;
    self.building_.startElementNs(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                                  defaultedCount, attributes);
    xmlNode* const element = self.parser_.node;
    // An unchanged current node means that no element was built. While one element is chosen,
    // those inside it are not asked about.
    if (element == parent || self.chosen_ || !self.isAskedAbout(localName, uri))
        return;
    self.guarded([&] {
        ElementPtr object = Tree::wrapElement(element);
        if (self.stream_->takesChildrenOf(*object)) {
            self.chosen_ = element;
            self.chosenObject_ = std::move(object);
        }
    });
}

void Loading::endElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri)
{
    Loading& self = of(context);
    if (self.depthInStartTagChild_ > 0) {
        --self.depthInStartTagChild_;
        return;
    }
    // Read before the builder handles the end tag, which makes the parent the current node.
    xmlNode* const element = self.parser_.node;
    self.building_.endElementNs(context, localName, prefix, uri);
    if (!self.chosen_ || !element)
        return;
    if (element == self.chosen_) {
        self.chosen_ = nullptr;
        // Deeper elements stay in place until the direct child that holds them ends.
        self.chosenObject_ = nullptr;
    } else if (element->parent == self.chosen_) {
        self.handOver(element);
    }
}

void Loading::characters(void* context, const xmlChar* text, int length)
{
    // In <list>x<item>y</item></list> with list chosen, "x" is dropped, but "y" is kept because
    // item is the current node by then.
    if (!of(context).insideChosen())
        of(context).building_.characters(context, text, length);
}

void Loading::blanks(void* context, const xmlChar* text, int length)
{
    if (!of(context).insideChosen())
        of(context).building_.ignorableWhitespace(context, text, length);
}

void Loading::characterData(void* context, const xmlChar* text, int length)
{
    if (!of(context).insideChosen())
        of(context).building_.cdataBlock(context, text, length);
}

void Loading::comment(void* context, const xmlChar* text)
{
    if (!of(context).insideChosen())
        of(context).building_.comment(context, text);
}

void Loading::instruction(void* context, const xmlChar* target, const xmlChar* data)
{
    if (!of(context).insideChosen())
        of(context).building_.processingInstruction(context, target, data);
}

bool Loading::insideChosen() const
{
    return depthInStartTagChild_ > 0 || (chosen_ && parser_.node == chosen_);
}

bool Loading::isAskedAbout(const xmlChar* localName, const xmlChar* uri) const
{
    return view(localName) == stream_->baseName && view(uri) == stream_->namespaceUri;
}

/// Only an element stays behind in a chosen one, so the parser never adds text to a text node that stood before it.
void Loading::handOver(xmlNode* child)
{
    guarded([&] { stream_->take(*Tree::wrapElement(child)); });
    // This also runs when the stream has raised, since guarded does not let the exception out.
    Tree::detach(child);
}

template <typename Call>
void Loading::guarded(const Call& call)
{
    try {
        call();
    } catch (...) {
        streamFailure_ = std::current_exception();
        // With nothing chosen, no later end tag can hand the stream another child.
        chosen_ = nullptr;
        chosenObject_ = nullptr;
        xmlStopParser(&parser_);
    }
}

} // namespace qpx::xml
