/*
 * Keeps libxml2's nodes, their objects and the namespace declarations they point to in step while
 * nodes are wrapped, taken out and put in. A move is a detach followed by an append: the first
 * gives the node its own copies of the declarations it needs and makes the document its holder,
 * the second carries it into another document if need be and makes the new parent its holder.
 */
#include "platform/xml/internal/tree.h"

#include "platform/xml/internal/stored_text.h"

#include <libxml/parser.h>

#include <algorithm>

namespace qpx::xml {
namespace {

Node* objectOf(const xmlNode* node)
{
    return static_cast<Node*>(node->_private);
}

xmlNode* documentOf(const xmlNode* node)
{
    return reinterpret_cast<xmlNode*>(node->doc);
}

/// Visits each place in and below an element that refers to a namespace.
template <typename Visit>
void forEachNamespaceUse(xmlNode* element, const Visit& visit)
{
    if (element->type != XML_ELEMENT_NODE)
        return;
    if (element->ns)
        visit(element->ns);
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->ns)
            visit(attribute->ns);
    }
    for (xmlNode* child = element->children; child; child = child->next)
        forEachNamespaceUse(child, visit);
}

/// Repeats on an element the declarations that it is about to lose.
void keepNamespaces(xmlNode* element)
{
    // Uses are plain pointers to a declaration, so they would dangle once the old ancestor is
    // freed. Each copy goes to the head of the element's own list, and every use in the subtree is
    // turned from the inherited one to it.
    for (xmlNs* inherited : inheritedNamespaces(element)) {
        xmlNs* const own = xmlCopyNamespace(inherited);
        own->next = std::exchange(element->nsDef, own);
        forEachNamespaceUse(element, [&](xmlNs*& used) { used = used == inherited ? own : used; });
    }
}

void moveToDocument(xmlNode* node, xmlDoc* document)
{
    // The prefix "xml" needs no declaration: each document has one of its own for it.
    xmlNs* const reserved = node->doc->oldNs;
    // This changes the nodes' document but not their namespace pointers, so the old declaration
    // has to be read first.
    xmlSetTreeDoc(node, document);
    if (reserved) {
        xmlNs* const replacement = xmlSearchNs(document, node, reserved->prefix);
        forEachNamespaceUse(node, [&](xmlNs*& used) { used = used == reserved ? replacement : used; });
    }
}

} // namespace

NodePtr Tree::wrap(xmlNode* node)
{
    if (!node)
        return nullptr;
    if (Node* const object = objectOf(node))
        return std::static_pointer_cast<Node>(object->shared_from_this());

    // Climbs until it meets an ancestor that has an object: if only the document has one, wrapping
    // c in a/b/c makes those of a, b and c in that order. A document must have its object already,
    // because its document is itself and the climb would not end.
    NodePtr holder = wrap(node->parent ? node->parent : documentOf(node));
    if (node->type == XML_ELEMENT_NODE)
        return ElementPtr(new Element(node, std::move(holder)));
    return NodePtr(new Node(node, std::move(holder)));
}

void Tree::detach(xmlNode* node)
{
    Node* const object = objectOf(node);
    // Must come before the unlinking, since the inherited declarations are found through the
    // parent links.
    if (object)
        keepNamespaces(node);
    xmlUnlinkNode(node);
    // Letting go of the old holder can end the object at the top of the old tree and free that
    // tree, so the node must be unlinked by now.
    if (object)
        object->holder_ = wrap(documentOf(node));
    else
        xmlFreeNode(node);
}

void Tree::detachChildren(xmlNode* parent)
{
    while (parent->children)
        detach(parent->children);
}

void Tree::append(xmlNode* parent, xmlNode* child)
{
    if (child->doc != parent->doc)
        moveToDocument(child, parent->doc);
    child->parent = parent;
    // Linked by hand because xmlAddChild may merge a text into its neighbour and free it, though
    // an object might still point to it.
    child->prev = parent->last;
    (parent->last ? parent->last->next : parent->children) = child;
    parent->last = child;
    if (Node* const object = objectOf(child))
        object->holder_ = wrap(parent);
}

xmlDoc* newDocument()
{
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
    // Each document takes a reference of its own, which xmlFreeDoc gives back, so the table lasts
    // as long as any document that uses it, even past its thread.
    thread_local const std::unique_ptr<xmlDict, decltype(&xmlDictFree)> names(xmlDictCreate(), xmlDictFree);

    xmlDoc* const document = xmlNewDoc(nullptr);
    if (!document || xmlDictReference(names.get()) != 0)
        throw Error(ErrorCode::OutOfMemory);
    document->dict = names.get();
    return document;
}

std::string_view prefixOf(const xmlNode* node)
{
    return node->ns ? view(node->ns->prefix) : "";
}

std::string qualifiedName(const xmlNode* node)
{
    return AttributeView{.prefix = prefixOf(node), .baseName = view(node->name)}.name();
}

bool isDeclaration(const xmlNode* node)
{
    return node->type == XML_PI_NODE && view(node->name) == declarationName;
}

xmlNode* newText(xmlDoc* document, std::string_view text)
{
    // Escaping also removes NUL, at which libxml2 would end the text.
    xmlNode* const node = xmlNewDocText(document, chars(toStored(text)));
    if (!node)
        throw Error(ErrorCode::OutOfMemory);
    return node;
}

std::vector<xmlNs*> inheritedNamespaces(xmlNode* element)
{
    std::vector<xmlNs*> above;
    for (const xmlNode* node = element->parent; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
        for (xmlNs* declared = node->nsDef; declared; declared = declared->next)
            above.push_back(declared);
    }

    std::vector<xmlNs*> inherited;
    if (!above.empty()) {
        // Erasing a declaration at its first use lists it once, however often it is used. Those
        // made inside the element are not in the list above and so are passed over.
        forEachNamespaceUse(element, [&](xmlNs* used) {
            if (std::erase(above, used) > 0)
                inherited.push_back(used);
        });
    }
    return inherited;
}

std::string checkedName(std::string_view name)
{
    std::string checked(name);
    // The check for NUL is needed because libxml2 stops reading there and would judge only the
    // part before it.
    if (name.find('\0') != std::string_view::npos || xmlValidateQName(chars(checked), 0) != 0)
        throw xmlError("\"" + checked + "\" is not a name that XML allows.");
    return checked;
}

Error xmlError(const std::string& description)
{
    return {static_cast<std::int32_t>(ErrorCode::Unspecified), "MSXML2.DOMDocument", description};
}

Error tooDeep()
{
    return xmlError("Elements nest more than " + std::to_string(maxDepth) + " deep.");
}

} // namespace qpx::xml
