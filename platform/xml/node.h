#pragma once

#include "platform/automation/object.h"

#include <optional>

// Documents and their nodes. A node keeps its whole tree alive, and the same node is always the same object.
//
//     const auto document = xml::Document::create();
//     const auto root = document->appendElement("grouping");
//     root->appendElement("groupby")->setAttribute("groupname", name);
//     for (const auto& level : document->selectElements("//groupby[@groupname != '']")) …
//
// Any text survives writing and reading: blanks at its ends, tabs, line breaks and other control characters.

namespace qpx::xml {

class Document;
class Element;
class Node;

using DocumentPtr = std::shared_ptr<Document>;
using ElementPtr = std::shared_ptr<Element>;
using NodePtr = std::shared_ptr<Node>;

/// Elements nest no deeper than this, whether they are read or built.
constexpr int maxDepth = 256;

enum class NodeType : std::int32_t {
    Element = 1,
    Attribute = 2,
    Text = 3,
    CData = 4,
    /// The XML declaration is one of these, named "xml".
    ProcessingInstruction = 7,
    Comment = 8,
    Document = 9,
};

class Node : public Object {
public:
    static constexpr auto interfaceName = "IXMLDOMNode";

    ~Node() override;
    const TypeInfo& type() const override;

    NodeType nodeType() const;
    /// With its prefix; "#text", "#comment" and so on for a node that has no name.
    std::string nodeName() const;
    /// The local name; empty for a node that has none.
    std::string_view baseName() const;
    std::string_view namespaceUri() const;

    /// All the text in and below the node, untrimmed.
    std::string text() const;
    /// Replaces the node's content.
    void setText(std::string_view text);
    /// The node as XML text.
    std::string xml() const;

    // These give a null pointer where there is no such node.
    DocumentPtr ownerDocument() const;
    NodePtr parentNode() const;
    NodePtr firstChild() const;
    NodePtr lastChild() const;
    NodePtr nextSibling() const;

    std::vector<NodePtr> childNodes() const;
    /// The children without the text, comments and instructions between them.
    std::vector<ElementPtr> childElements() const;

    /// Takes the child from wherever it stands, in any document, and returns it. No node is the invalid-call error.
    NodePtr appendChild(const NodePtr& child);
    /// Appends a new element and returns it.
    ElementPtr appendElement(std::string_view name);
    /// Returns the child, which then stands detached.
    NodePtr removeChild(const NodePtr& child);

    // XPath 1.0 from this node, with the prefixes that are declared on it, above it or on the document element.
    // An expression that is malformed or gives no node set is an error.
    std::vector<NodePtr> selectNodes(std::string_view xpath) const;
    NodePtr selectSingleNode(std::string_view xpath) const;
    std::vector<ElementPtr> selectElements(std::string_view xpath) const;
    ElementPtr selectElement(std::string_view xpath) const;

protected:
    Node(void* node, NodePtr holder);

private:
    friend struct Tree;

    /// The parser library's node.
    void* node_;
    /// The parent, or for a detached node its document.
    NodePtr holder_;
};

/// The text as an XPath expression: in single quotes, unless it holds one itself.
std::string xpathLiteral(std::string_view text);

} // namespace qpx::xml
