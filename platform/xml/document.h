#pragma once

#include "platform/system/files.h"
#include "platform/xml/element.h"

namespace qpx::xml {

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
    bool loadXML(std::string_view text);
    /// Loads the bytes of a file or a reply: UTF-8, or UTF-16 or Windows-1252 where a mark or the declaration says so.
    bool loadBytes(std::string_view bytes);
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
