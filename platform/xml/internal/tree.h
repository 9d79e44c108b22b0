#pragma once

#include "platform/xml/document.h"

#include <libxml/tree.h>

// Where our objects meet libxml2's nodes.
//
// A node has an object only while someone holds one, and points to it through `_private`. Each object holds its
// parent's, or its document's if it stands detached. So whoever holds any node holds the top of its tree, and the
// object at the top frees the tree when it ends.

namespace qpx::xml {

constexpr std::string_view whiteSpace = " \t\r\n";
constexpr std::string_view declarationName = "xml";

struct Tree {
    static xmlNode* of(const Node& node) { return static_cast<xmlNode*>(node.node_); }

    /// The node's object, made if need be. A new detached node belongs to its object from then on.
    static NodePtr wrap(xmlNode* node);
    static ElementPtr wrapElement(xmlNode* node) { return std::static_pointer_cast<Element>(wrap(node)); }

    /// Takes a node out of its tree, and frees it unless it has an object.
    static void detach(xmlNode* node);
    static void detachChildren(xmlNode* parent);
    /// Makes a detached node of any document the last child. Neighbouring texts are not merged.
    static void append(xmlNode* parent, xmlNode* child);
};

/// An empty document. Those of one thread share their table of names, so that nodes can move between them as they are.
xmlDoc* newDocument();

inline std::string_view view(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

inline const xmlChar* chars(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

/// An attribute begins with the same members as a node, and libxml2 itself treats it as one.
inline xmlNode* asNode(xmlAttr* attribute)
{
    return reinterpret_cast<xmlNode*>(attribute);
}

/// Of an element or an attribute.
std::string qualifiedName(const xmlNode* node);
std::string_view prefixOf(const xmlNode* node);
bool isDeclaration(const xmlNode* node);

/// An attribute's value as it is stored.
inline std::string_view storedValue(const xmlAttr* attribute)
{
    return attribute->children ? view(attribute->children->content) : "";
}

/// A detached text node.
xmlNode* newText(xmlDoc* document, std::string_view text);

/// The declarations above an element that it or something in it relies on.
std::vector<xmlNs*> inheritedNamespaces(xmlNode* element);

/// The name, or an error if XML does not allow it.
std::string checkedName(std::string_view name);

Error xmlError(const std::string& description);
Error tooDeep();

} // namespace qpx::xml
