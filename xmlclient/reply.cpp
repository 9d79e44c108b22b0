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

/// Whether XMLDataClient reads the element as a value: it reads the top element's return value, and the children of
/// its parameters.
bool isReadAsValue(const xml::Element& element)
{
    const auto parent = parentOf(element);
    if (!parent)
        return false;
    if (isDocumentElement(*parent))
        return element.baseName() == tag::returnValue;
    const auto grandparent = parentOf(*parent);
    return parent->baseName() == tag::parameters && grandparent && isDocumentElement(*grandparent);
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
