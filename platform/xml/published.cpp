/*
 * Binds the names that pages use to the C++ members behind them. Each type() builds its table on
 * the first call and returns the same one afterwards; Element and Document start from Node's table
 * and add their own names. Results that hold several nodes are wrapped in a NodeList, and load
 * failures are shown through a ParseError.
 */
#include "platform/automation/describe.h"
#include "platform/xml/internal/tree.h"

#include <algorithm>

// The members that pages reach by name.

namespace qpx::xml {
namespace {

/// Nodes as they stood when the list was made.
class NodeList : public Object {
public:
    explicit NodeList(std::vector<NodePtr> nodes) : nodes_(std::move(nodes)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<NodeList>("IXMLDOMNodeList")
                                     .get("length", &NodeList::length)
                                     .get("item", &NodeList::item, {"index"})
                                     .method("nextNode", &NodeList::nextNode)
                                     .method("getNamedItem", &NodeList::getNamedItem, {"name"})
                                     .byDefault("item");
        return info;
    }

private:
    std::int32_t length() const { return static_cast<std::int32_t>(nodes_.size()); }
    // An index outside the list gives a null pointer, not an error: with three nodes, 0 to 2 are
    // valid, and -1 and 3 give null.
    NodePtr item(std::int32_t index) const { return index >= 0 && index < length() ? nodes_[index] : nullptr; }
    // The position stops at the length, so once the end is reached each further call gives null.
    // Calls to item do not move it.
    NodePtr nextNode() { return next_ < length() ? item(next_++) : nullptr; }

    NodePtr getNamedItem(const std::string& name) const
    {
        // Compares whole names, prefix included, so an attribute p:a is found as "p:a" and not as
        // "a". The first match wins.
        const auto found = std::ranges::find(nodes_, name, &Node::nodeName);
        return found == nodes_.end() ? nullptr : *found;
    }

    // These are owning pointers, so the list keeps its nodes and their trees alive, and a node
    // later removed from its tree stays in the list.
    std::vector<NodePtr> nodes_;
    std::int32_t next_ = 0;
};

// The outcome of a load as a page sees it. An empty reason means that there was no error.
class ParseError : public Object {
public:
    explicit ParseError(std::string reason) : reason_(std::move(reason)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<ParseError>("IXMLDOMParseError")
                                     .get("errorCode", &ParseError::errorCode)
                                     .get("reason", &ParseError::reason_)
                                     .byDefault("errorCode");
        return info;
    }

private:
    // Without a reason the code is the enumeration's zero value, so a page can test errorCode, or
    // the object's default value, as a condition.
    ErrorCode errorCode() const { return reason_.empty() ? ErrorCode() : ErrorCode::Unspecified; }

    std::string reason_;
};

ObjectPtr listOf(std::vector<NodePtr> nodes)
{
    return std::make_shared<NodeList>(std::move(nodes));
}

Variant nodeValue(const Node& node)
{
    // Elements and documents give Null, which a page can tell from the empty string that an empty
    // comment or attribute gives.
    const bool hasValue = node.nodeType() != NodeType::Element && node.nodeType() != NodeType::Document;
    return hasValue ? Variant(node.text()) : Variant(Null());
}

ObjectPtr attributes(const Node& node)
{
    // XPath does not count namespace declarations as attributes, so xmlns and xmlns:p are missing
    // from the list. Nodes other than elements give a null pointer instead of an empty list.
    return node.nodeType() == NodeType::Element ? listOf(node.selectNodes("@*")) : nullptr;
}

ObjectPtr getElementsByTagName(const Node& node, const std::string& name)
{
    // The search covers elements at any depth below the node, but not the node itself. For "item"
    // the expression is descendant::*[name()='item']; name() includes the prefix, so p:item is not
    // found by it. The star needs its own case, since as a literal it would be compared with the
    // names.
    return listOf(node.selectNodes(name == "*" ? "descendant::*" : "descendant::*[name()=" + xpathLiteral(name) + "]"));
}

} // namespace

const TypeInfo& Node::type() const
{
    using Text = const std::string&;
    // Names bound with get can only be read; of these members, text alone can also be assigned.
    // The base name and the namespace are views into the tree, so they are copied into strings
    // before they leave.
    static const auto info =
        describe<Node>(interfaceName)
            .get("nodeName", &Node::nodeName)
            .get("nodeType", &Node::nodeType)
            .get("nodeValue", &nodeValue)
            .get("value", &nodeValue)
            .get("baseName", [](Node& node) { return std::string(node.baseName()); })
            .get("namespaceURI", [](Node& node) { return std::string(node.namespaceUri()); })
            .property("text", &Node::text, [](Node& node, Text text) { node.setText(text); })
            .get("xml", &Node::xml)
            .get("ownerDocument", &Node::ownerDocument)
            .get("parentNode", &Node::parentNode)
            .get("firstChild", &Node::firstChild)
            .get("lastChild", &Node::lastChild)
            .get("nextSibling", &Node::nextSibling)
            .get("childNodes", [](Node& node) { return listOf(node.childNodes()); })
            .get("attributes", &attributes)
            .method("hasChildNodes", [](Node& node) { return node.firstChild() != nullptr; })
            .method("appendChild", &Node::appendChild, {"newChild"})
            .method("removeChild", &Node::removeChild, {"childNode"})
            .method("getElementsByTagName", &getElementsByTagName, {"tagName"})
            .method("selectNodes", [](Node& node, Text xpath) { return listOf(node.selectNodes(xpath)); }, {"query"})
            .method("selectSingleNode", [](Node& node, Text xpath) { return node.selectSingleNode(xpath); }, {"query"});
    return info;
}

const TypeInfo& Element::type() const
{
    using Text = const std::string&;
    const auto get = [](Element& element, Text name) { return element.getAttribute(name); };
    const auto set = [](Element& element, Text name, Text value) { element.setAttribute(name, value); };
    // Naming Node::type() in full calls Node's version directly. A virtual call would come back to
    // this function while its table is still being built.
    static const auto info = describe<Element>(interfaceName)
                                 .inherit(Node::type())
                                 .get("tagName", &Node::nodeName)
                                 .method("getAttribute", get, {"name"})
                                 .method("setAttribute", set, {"name", "value"});
    return info;
}

const TypeInfo& Document::type() const
{
    using Text = const std::string&;
    // Each read of parseError makes a new object with a copy of the reason, so one that a page
    // keeps does not change when the document is loaded again. Assigning async has no effect, and
    // reading it gives false whatever was assigned.
    static const auto info =
        describe<Document>(Document::progId)
            .inherit(Node::type())
            .get("documentElement", &Document::documentElement)
            .method("createElement", [](Document& self, Text name) { return self.createElement(name); }, {"tagName"})
            .method("createTextNode", [](Document& self, Text text) { return self.createTextNode(text); }, {"data"})
            .method("loadXML", [](Document& self, Text text) { return self.loadXML(text); }, {"xml"})
            .method("load", [](Document& self, Text path) { return self.load(path); }, {"source"})
            .method("save", [](Document& self, Text path) { self.save(path); }, {"destination"})
            .get("parseError",
                 [](Document& self) -> ObjectPtr { return std::make_shared<ParseError>(self.parseError_); })
            // Pages set this before they load. Loading always finishes before it returns.
            .property(
                "async", [](Document&) { return false; }, [](Document&, bool) {});
    return info;
}

} // namespace qpx::xml
