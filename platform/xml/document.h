#pragma once

#include "platform/system/files.h"
#include "platform/xml/element.h"

namespace qpx::xml {

/// A child element that a ChildStream takes by its start tag alone, for as long as the call lasts.
class StartTag {
public:
    std::string_view namespaceUri() const { return namespaceUri_; }
    std::string_view baseName() const { return baseName_; }
    /// As Element::forEachAttribute visits them.
    void forEachAttribute(const std::function<void(const AttributeView&)>& visit) const;

private:
    friend class Loading;
    /// The parser's names and attributes: five pointers to each attribute, from its local name to its value's end.
    StartTag(std::string_view namespaceUri, std::string_view baseName, const unsigned char* const* attributes,
             int attributeCount)
        : namespaceUri_(namespaceUri), baseName_(baseName), attributes_(attributes), attributeCount_(attributeCount)
    {
    }

    std::string_view namespaceUri_;
    std::string_view baseName_;
    const unsigned char* const* attributes_;
    int attributeCount_;
};

/// Takes the child elements of chosen elements one at a time, each as soon as it has loaded, so that a large document
/// never stands whole as a tree. A chosen element is left without children: its text, comments and instructions are
/// dropped. An exception that the stream raises ends the load, and reaches the caller once the document is empty.
class ChildStream {
public:
    ChildStream(std::string_view namespaceUri, std::string_view baseName)
        : namespaceUri(namespaceUri), baseName(baseName)
    {
    }
    virtual ~ChildStream() = default;

    /// Asked at the start of each element of this name, once its attributes and everything before it have loaded,
    /// unless it lies inside an element whose children are taken.
    virtual bool takesChildrenOf(const Element& element) = 0;
    /// A whole child of a chosen element. It leaves the tree when this returns.
    virtual void take(const Element& child) = 0;
    /// Whether the stream has no use for what a child of this name holds. Such a child comes to takeStartTag as
    /// soon as its start tag has loaded, and the parser only checks its content.
    virtual bool needsOnlyStartTag(std::string_view /*namespaceUri*/, std::string_view /*baseName*/) const
    {
        return false;
    }
    virtual void takeStartTag(const StartTag& /*child*/) {}

    const std::string_view namespaceUri;
    const std::string_view baseName;
};

/// "MSXML2.DOMDocument".
///
/// Loading replaces the content. Text that is not well-formed, has a DOCTYPE or passes a limit leaves the document
/// without nodes and gives false; nothing is ever fetched or expanded. White space between tags is dropped, unless it
/// is all that an element holds.
class Document : public Node {
public:
    static constexpr auto interfaceName = "DOMDocument";
    static constexpr auto progId = "MSXML2.DOMDocument";
    static constexpr std::size_t maxTextBytes = 512 * 1024 * 1024;
    /// On one element. The parser compares every pair of them.
    static constexpr int maxAttributes = 5000;

    Document();
    static DocumentPtr create() { return std::make_shared<Document>(); }
    /// A new document, loaded with loadXML.
    static DocumentPtr parse(std::string_view text);

    const TypeInfo& type() const override;

    /// Loads text, whatever encoding its declaration names.
    bool loadXML(std::string_view text, ChildStream* stream = nullptr);
    /// Loads the bytes of a file or a reply: UTF-8, or UTF-16 or Windows-1252 where a mark or the declaration says so.
    bool loadBytes(std::string_view bytes, ChildStream* stream = nullptr);
    /// Loads a file. `path` is a component's or a page's, as system::nativePath takes it.
    bool load(std::string_view path);
    /// Why the last load failed; empty if it did not.
    const std::string& parseError() const { return parseError_; }

    /// Replaces the file atomically with the document, in UTF-8.
    void save(std::string_view path, system::FileAccess access = system::FileAccess::Ordinary) const;

    /// A null pointer while there is none.
    ElementPtr documentElement() const;

    /// The new node stands detached. A name that XML does not allow is an error.
    ElementPtr createElement(std::string_view name);
    NodePtr createTextNode(std::string_view text);

private:
    bool fail(std::string reason);

    std::string parseError_;
};

} // namespace qpx::xml
