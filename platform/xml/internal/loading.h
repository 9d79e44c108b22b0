#pragma once

#include "platform/xml/document.h"

#include <libxml/parser.h>

#include <array>
#include <exception>

namespace qpx::xml {

/// What the parser calls back while it builds a tree: the first error that it meets, and a ChildStream's children.
class Loading {
public:
    /// Takes over the parser's callbacks for as long as it lives.
    Loading(xmlParserCtxt& parser, ChildStream* stream);
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    /// Empty while the text has been well-formed.
    std::string_view firstError() const { return firstError_.data(); }
    /// What the stream raised, if it did.
    std::exception_ptr streamFailure() const { return streamFailure_; }

private:
    static Loading& of(void* context);
    void noteError(const ::xmlError& error);
    static void startElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                             int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                             const xmlChar** attributes);
    static void endElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri);
    static void characters(void* context, const xmlChar* text, int length);
    static void blanks(void* context, const xmlChar* text, int length);
    static void characterData(void* context, const xmlChar* text, int length);
    static void comment(void* context, const xmlChar* text);
    static void instruction(void* context, const xmlChar* target, const xmlChar* data);

    /// Whether the parser stands directly inside a chosen element, where only elements are kept, or inside a child
    /// that the stream took by its start tag.
    bool insideChosen() const;
    bool isAskedAbout(const xmlChar* localName, const xmlChar* uri) const;
    void handOver(xmlNode* child);
    /// Runs a call into the stream. What it raises must not unwind through the parser, so it stops the parser instead.
    template <typename Call>
    void guarded(const Call& call);

    xmlParserCtxt& parser_;
    ChildStream* const stream_;
    /// The callbacks that build the tree.
    const xmlSAXHandler building_;
    std::array<char, 200> firstError_{};
    /// The element whose children go to the stream, and its object, which holds the nodes above it.
    xmlNode* chosen_ = nullptr;
    ElementPtr chosenObject_;
    /// How deep the parser stands inside a child that the stream took by its start tag.
    int depthInStartTagChild_ = 0;
    std::exception_ptr streamFailure_;
};

} // namespace qpx::xml
