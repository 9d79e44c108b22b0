/*
 * Reads and changes libxml2's nodes on behalf of the objects that callers hold. Nodes are handed
 * out through Tree::wrap, which finds or makes their objects. Insertions pass all checks before
 * the tree is touched, so a refused one leaves both trees as they were. An object's end frees its
 * libxml2 node only if the node is a document or stands detached.
 */
#include "platform/xml/node.h"

#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

#include <algorithm>

namespace qpx::xml {
namespace {

bool isContainer(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

bool isText(const xmlNode* node)
{
    return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

bool hasNamespace(const xmlNode* node)
{
    return (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns;
}

/// The text inside an attribute is its value, not a child that callers get to see.
xmlNode* firstChildOf(const xmlNode* node)
{
    return isContainer(node) ? node->children : nullptr;
}

void collectText(const xmlNode* parent, std::string& text)
{
    std::string buffer;
    // Comments and instructions add nothing. The buffer can be shared by the children because each
    // text is appended before the next one is decoded.
    for (const xmlNode* child = parent->children; child; child = child->next) {
        if (isText(child))
            text += fromStored(view(child->content), buffer);
        else if (child->type == XML_ELEMENT_NODE)
            collectText(child, text);
    }
}

/// The levels of elements from this node down.
int heightOf(const xmlNode* node)
{
    if (node->type != XML_ELEMENT_NODE)
        return 0;
    // An element counts itself, so an empty one has height 1 and one that holds just an empty
    // element has height 2.
    int below = 0;
    for (const xmlNode* child = node->children; child; child = child->next)
        below = std::max(below, heightOf(child));
    return below + 1;
}

bool mayHold(const xmlNode* parent, const xmlNode* child)
{
    if (child->type == XML_DOCUMENT_NODE || child->type == XML_ATTRIBUTE_NODE)
        return false;
    if (parent->type != XML_DOCUMENT_NODE)
        return parent->type == XML_ELEMENT_NODE && !isDeclaration(child);
    if (child->type == XML_ELEMENT_NODE) {
        // Accepting the present root lets it be appended again, which moves it behind the
        // document's other children.
        const xmlNode* const root = xmlDocGetRootElement(parent->doc);
        return !root || root == child;
    }
    // New children go last, so a declaration, which must come first, is accepted only while the
    // document is empty.
    return !isText(child) && !(isDeclaration(child) && parent->children);
}

void checkInsertion(const xmlNode* parent, const xmlNode* child)
{
    if (!mayHold(parent, child))
        throw xmlError("This node cannot stand there.");
    // Adds the child's own levels to the elements from the parent upwards. With a parent at level
    // 254 a child of height 2 gives 256 and passes; at level 255 it gives 257 and is refused.
    int depth = heightOf(child);
    for (const xmlNode* above = parent; above; above = above->parent) {
        // Starts at the parent itself, so putting a node into itself or into any of its
        // descendants is caught before it makes a loop.
        if (above == child)
            throw xmlError("A node cannot be put inside itself.");
        depth += above->type == XML_ELEMENT_NODE;
    }
    if (depth > maxDepth)
        throw tooDeep();
}

xmlNode* given(const NodePtr& node)
{
    if (!node)
        throw Error(ErrorCode::InvalidCall, "No node was given.");
    return Tree::of(*node);
}

} // namespace

Node::Node(void* node, NodePtr holder) : node_(node), holder_(std::move(holder))
{
    // A plain pointer, which does not keep the object alive; the destructor has to clear it.
    Tree::of(*this)->_private = this;
}

Node::~Node()
{
    xmlNode* const node = Tree::of(*this);
    // A node that stays in its tree outlives its object, and a later wrap must find no pointer
    // here so that it makes a new one.
    node->_private = nullptr;
    // This runs before holder_ is released, so a detached node is freed while its document, whose
    // table may own its names, still exists. A node with a parent is left to its tree.
    if (node->type == XML_DOCUMENT_NODE)
        xmlFreeDoc(node->doc);
    else if (!node->parent)
        xmlFreeNode(node);
}

NodeType Node::nodeType() const
{
    // NodeType uses libxml2's own numbers, so the cast needs no table.
    return static_cast<NodeType>(Tree::of(*this)->type);
}

std::string Node::nodeName() const
{
    switch (nodeType()) {
    case NodeType::Text: return "#text";
    case NodeType::CData: return "#cdata-section";
    case NodeType::Comment: return "#comment";
    case NodeType::Document: return "#document";
    case NodeType::ProcessingInstruction: return std::string(baseName());
    default: return qualifiedName(Tree::of(*this));
    }
}

std::string_view Node::baseName() const
{
    const NodeType kind = nodeType();
    if (kind != NodeType::Element && kind != NodeType::Attribute && kind != NodeType::ProcessingInstruction)
        return {};
    // A prefix that nothing declares stays part of the stored name.
    const std::string_view name = view(Tree::of(*this)->name);
    // Without a colon, find returns npos, and adding 1 wraps to 0, which keeps the whole name;
    // "p:a" gives "a".
    return name.substr(name.find(':') + 1);
}

std::string_view Node::namespaceUri() const
{
    const xmlNode* const node = Tree::of(*this);
    return hasNamespace(node) ? view(node->ns->href) : "";
}

std::string Node::text() const
{
    const xmlNode* const node = Tree::of(*this);
    std::string text;
    // Here `text` is only the room for decoding. The result may point into it or into the node, so
    // it is copied.
    if (!isContainer(node) && node->type != XML_ATTRIBUTE_NODE)
        return std::string(fromStored(view(node->content), text));
    collectText(node, text);
    return text;
}

void Node::setText(std::string_view text)
{
    xmlNode* const node = Tree::of(*this);
    if (node->type == XML_TEXT_NODE) {
        // On a text node this takes the content literally. On an element or attribute it would
        // read entity references in it, so those get a text node instead.
        xmlNodeSetContent(node, chars(toStored(text)));
    } else if (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) {
        // Made before the old content goes, so that running out of memory leaves the node
        // unchanged. Empty text leaves no child at all.
        xmlNode* const content = text.empty() ? nullptr : newText(node->doc, text);
        Tree::detachChildren(node);
        if (content)
            Tree::append(node, content);
    } else {
        throw xmlError("The text of a " + nodeName() + " node cannot be set.");
    }
}

DocumentPtr Node::ownerDocument() const
{
    if (nodeType() == NodeType::Document)
        return nullptr;
    return std::static_pointer_cast<Document>(Tree::wrap(reinterpret_cast<xmlNode*>(Tree::of(*this)->doc)));
}

NodePtr Node::parentNode() const
{
    // libxml2 links an attribute to its element and to the next attribute, but callers see neither
    // as parent or sibling.
    return nodeType() == NodeType::Attribute ? nullptr : Tree::wrap(Tree::of(*this)->parent);
}

NodePtr Node::firstChild() const
{
    return Tree::wrap(firstChildOf(Tree::of(*this)));
}

NodePtr Node::lastChild() const
{
    return isContainer(Tree::of(*this)) ? Tree::wrap(Tree::of(*this)->last) : nullptr;
}

NodePtr Node::nextSibling() const
{
    return nodeType() == NodeType::Attribute ? nullptr : Tree::wrap(Tree::of(*this)->next);
}

std::vector<NodePtr> Node::childNodes() const
{
    std::vector<NodePtr> children;
    for (xmlNode* child = firstChildOf(Tree::of(*this)); child; child = child->next)
        children.push_back(Tree::wrap(child));
    return children;
}

std::vector<ElementPtr> Node::childElements() const
{
    std::vector<ElementPtr> elements;
    for (xmlNode* child = firstChildOf(Tree::of(*this)); child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            elements.push_back(Tree::wrapElement(child));
    }
    return elements;
}

NodePtr Node::appendChild(const NodePtr& child)
{
    xmlNode* const node = given(child);
    checkInsertion(Tree::of(*this), node);
    // The caller's pointer keeps the child's object alive, so detaching cannot free it. A node
    // that is already a child here moves to the end.
    Tree::detach(node);
    Tree::append(Tree::of(*this), node);
    return child;
}

ElementPtr Node::appendElement(std::string_view name)
{
    // The reference stays valid after the temporary pointer is gone, because this node's chain of
    // holders keeps the document.
    auto& document = nodeType() == NodeType::Document ? static_cast<Document&>(*this) : *ownerDocument();
    ElementPtr element = document.createElement(name);
    appendChild(element);
    return element;
}

NodePtr Node::removeChild(const NodePtr& child)
{
    // given rejects a null pointer before the second test uses it. An attribute has its element as
    // parent in libxml2, so it must be excluded by type.
    if (given(child)->parent != Tree::of(*this) || child->nodeType() == NodeType::Attribute)
        throw Error(ErrorCode::InvalidCall, "The node is not a child of this node.");
    Tree::detach(Tree::of(*child));
    return child;
}

} // namespace qpx::xml
