#include "platform/automation/text.h"
#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

#include <libxml/xpathInternals.h>

namespace qpx::xml {
namespace {

void ignoreMessage(void*, const char*, ...) {}

void registerPrefixes(xmlXPathContext* context, const xmlNode* element)
{
    for (const xmlNs* space = element ? element->nsDef : nullptr; space; space = space->next) {
        if (space->prefix && !xmlXPathNsLookup(context, space->prefix))
            xmlXPathRegisterNs(context, space->prefix, space->href);
    }
}

std::vector<xmlNode*> select(xmlNode* from, std::string_view xpath)
{
    const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(from->doc),
                                                                                   xmlXPathFreeContext);
    if (!context)
        throw Error(ErrorCode::OutOfMemory);
    // Without these two, libxml2 prints its complaints.
    context->error = [](void*, auto*) {};
    xmlSetGenericErrorFunc(nullptr, ignoreMessage);

    for (const xmlNode* node = from; node; node = node->parent) {
        if (node->type == XML_ELEMENT_NODE)
            registerPrefixes(context.get(), node);
    }
    registerPrefixes(context.get(), xmlDocGetRootElement(from->doc));

    const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathNodeEval(from, chars(toStored(xpath)), context.get()), xmlXPathFreeObject);
    if (!result || result->type != XPATH_NODESET)
        throw xmlError("This is not an XPath expression that selects nodes: " + std::string(xpath));

    std::vector<xmlNode*> nodes;
    for (int index = 0; index < xmlXPathNodeSetGetLength(result->nodesetval); ++index) {
        // What the namespace axis gives are copies that end with the result.
        if (xmlNode* const node = result->nodesetval->nodeTab[index]; node->type != XML_NAMESPACE_DECL)
            nodes.push_back(node);
    }
    return nodes;
}

} // namespace

std::vector<NodePtr> Node::selectNodes(std::string_view xpath) const
{
    std::vector<NodePtr> nodes;
    for (xmlNode* node : select(Tree::of(*this), xpath))
        nodes.push_back(Tree::wrap(node));
    return nodes;
}

NodePtr Node::selectSingleNode(std::string_view xpath) const
{
    const auto nodes = select(Tree::of(*this), xpath);
    return nodes.empty() ? nullptr : Tree::wrap(nodes.front());
}

std::vector<ElementPtr> Node::selectElements(std::string_view xpath) const
{
    std::vector<ElementPtr> elements;
    for (xmlNode* node : select(Tree::of(*this), xpath)) {
        if (node->type == XML_ELEMENT_NODE)
            elements.push_back(Tree::wrapElement(node));
    }
    return elements;
}

ElementPtr Node::selectElement(std::string_view xpath) const
{
    return std::dynamic_pointer_cast<Element>(selectSingleNode(xpath));
}

std::string xpathLiteral(std::string_view text)
{
    if (!text::contains(text, "'"))
        return "'" + std::string(text) + "'";
    if (!text::contains(text, "\""))
        return "\"" + std::string(text) + "\"";
    // XPath has no escape, so text with both kinds of quote is put together from pieces.
    return "concat('" + text::replaceAll(text, "'", "', \"'\", '") + "')";
}

} // namespace qpx::xml
