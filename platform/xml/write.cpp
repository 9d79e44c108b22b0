#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

namespace qpx::xml {
namespace {

enum class Context { Text, Attribute };

/// What a character must be written as so that every reader gets it back; empty if it can stand for itself.
std::string_view referenceFor(char character, Context context)
{
    const bool attribute = context == Context::Attribute;
    switch (character) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    case '"': return attribute ? "&quot;" : "";
    case '\n': return attribute ? "&#10;" : "";
    case '\t': return attribute ? "&#9;" : "";
    default: return "";
    }
}

class Writer {
public:
    std::string write(xmlNode* top) &&
    {
        node(top, inheritedNamespaces(top));
        return std::move(text_);
    }

private:
    void node(xmlNode* node, const std::vector<xmlNs*>& inherited = {})
    {
        switch (node->type) {
        case XML_DOCUMENT_NODE: return children(node, "\r\n");
        case XML_ELEMENT_NODE: return element(node, inherited);
        case XML_ATTRIBUTE_NODE: return attribute(qualifiedName(node), storedValue(reinterpret_cast<xmlAttr*>(node)));
        case XML_CDATA_SECTION_NODE: return verbatim("<![CDATA[", node, "]]>");
        case XML_COMMENT_NODE: return verbatim("<!--", node, "-->");
        case XML_PI_NODE: return verbatim("<?" + std::string(view(node->name)) + " ", node, "?>");
        default: return escaped(view(node->content), Context::Text);
        }
    }

    void children(const xmlNode* parent, std::string_view separator)
    {
        for (xmlNode* child = parent->children; child; child = child->next) {
            node(child);
            if (child->next)
                text_ += separator;
        }
    }

    void element(const xmlNode* element, const std::vector<xmlNs*>& inherited)
    {
        const std::string name = qualifiedName(element);
        text_.append("<").append(name);
        for (const xmlNs* space : inherited)
            declaration(space);
        for (const xmlNs* space = element->nsDef; space; space = space->next)
            declaration(space);
        for (xmlAttr* each = element->properties; each; each = each->next) {
            text_ += ' ';
            node(asNode(each));
        }
        if (!element->children) {
            text_ += "/>";
            return;
        }
        text_ += '>';
        children(element, "");
        text_.append("</").append(name).append(">");
    }

    void declaration(const xmlNs* space)
    {
        attribute(space->prefix ? " xmlns:" + std::string(view(space->prefix)) : " xmlns", view(space->href));
    }

    void attribute(std::string_view name, std::string_view stored)
    {
        text_.append(name).append("=\"");
        escaped(stored, Context::Attribute);
        text_ += '"';
    }

    void verbatim(std::string_view opening, const xmlNode* node, std::string_view closing)
    {
        text_.append(opening).append(fromStored(view(node->content), buffer_)).append(closing);
    }

    void escaped(std::string_view stored, Context context)
    {
        const std::string_view value = fromStored(stored, buffer_);
        std::size_t written = 0;
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (const std::string_view reference = referenceFor(value[index], context); !reference.empty()) {
                text_.append(value, written, index - written).append(reference);
                written = index + 1;
            }
        }
        text_.append(value, written);
    }

    std::string text_;
    std::string buffer_;
};

} // namespace

std::string Node::xml() const
{
    return Writer().write(Tree::of(*this));
}

} // namespace qpx::xml
