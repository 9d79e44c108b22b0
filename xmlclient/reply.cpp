#include "xmlclient/reply.h"

#include "xmlclient/values.h"
#include "xmlclient/wire.h"

namespace qpx::xmlclient {

namespace {

xml::ElementPtr parentOf(const xml::Node& node)
{
    return std::dynamic_pointer_cast<xml::Element>(node.parentNode());
}

bool isDocumentElement(const xml::Element& element)
{
    const auto parent = element.parentNode();
    return parent && parent->nodeType() == xml::NodeType::Document;
}

/// Whether XMLDataClient may read the element as a value: it reads the top element's return value, the children of its
/// parameters, and the elements of the arrays among them, which stand as many levels below an array as it has
/// dimensions. An element that may stand in an array is taken to be read, even if the array's bounds leave it out.
bool isReadAsValue(const xml::Element& element)
{
    const auto parent = parentOf(element);
    if (!parent)
        return false;
    if (isDocumentElement(*parent))
        return element.baseName() == tag::returnValue;
    const auto grandparent = parentOf(*parent);
    if (parent->baseName() == tag::parameters && grandparent && isDocumentElement(*grandparent))
        return true;
    auto above = parent;
    for (int levels = 1; above && levels <= maxArrayRank; ++levels, above = parentOf(*above)) {
        if (typeNameIn(*above) == arrayTypeName && isReadAsValue(*above))
            return true;
    }
    return false;
}

} // namespace

std::shared_ptr<data::RecordsetStream> replyRecordsets()
{
    return std::make_shared<data::RecordsetStream>([](const xml::Element& root) {
        const auto value = parentOf(root);
        return value && typeNameIn(*value) == "Recordset" && isReadAsValue(*value);
    });
}

Reply loadReply(std::string_view text)
{
    Reply reply{xml::Document::create(), replyRecordsets()};
    reply.document->loadXML(text, reply.recordsets.get());
    return reply;
}

} // namespace qpx::xmlclient
