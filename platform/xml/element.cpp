/*
 * Reads and writes an element's attributes directly on its libxml2 node. Reading and setting both
 * look a name up as it is written, prefix included, and values pass through a stored form that is
 * undone on the way out. Namespace declarations take a separate path, because libxml2 keeps them
 * outside the attribute list.
 */
#include "platform/xml/element.h"

#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

namespace qpx::xml {
namespace {

bool isNamed(xmlAttr* attribute, std::string_view name)
{
    // Without a namespace the stored name may itself hold a colon, as addAttribute leaves it for
    // an undeclared prefix.
    return attribute->ns ? qualifiedName(asNode(attribute)) == name : view(attribute->name) == name;
}

xmlAttr* findAttribute(const xmlNode* element, std::string_view name)
{
    xmlAttr* attribute = element->properties;
    while (attribute && !isNamed(attribute, name))
        attribute = attribute->next;
    return attribute;
}

xmlAttr* addAttribute(xmlNode* element, const std::string& name)
{
    const std::size_t colon = name.find(':');
    // With "p" declared here or on an ancestor, "p:a" becomes "a" in that namespace. Otherwise the
    // whole "p:a" is the local name.
    xmlNs* const space =
        colon == std::string::npos ? nullptr : xmlSearchNs(element->doc, element, chars(name.substr(0, colon)));
    return xmlNewNsProp(element, space, chars(space ? name.substr(colon + 1) : name), nullptr);
}

void declareNamespace(xmlNode* element, const std::string& name, std::string_view uri)
{
    const std::size_t colon = name.find(':');
    const xmlChar* const prefix = colon == std::string::npos ? nullptr : chars(name) + colon + 1;
    // xmlNewNs gives null when this element already declares the prefix.
    if (!xmlNewNs(element, chars(toStored(uri)), prefix))
        throw xmlError("The declaration " + name + " cannot be changed.");
}

} // namespace

std::string AttributeView::name() const
{
    return prefix.empty() ? std::string(baseName) : std::string(prefix).append(":").append(baseName);
}

std::optional<std::string> Element::attribute(std::string_view name) const
{
    const xmlAttr* const found = findAttribute(Tree::of(*this), name);
    if (!found)
        return std::nullopt;
    std::string buffer;
    return std::string(fromStored(storedValue(found), buffer));
}

Variant Element::getAttribute(std::string_view name) const
{
    auto value = attribute(name);
    return value ? Variant(std::move(*value)) : Variant(Null());
}

void Element::setAttribute(std::string_view name, std::string_view value)
{
    xmlNode* const element = Tree::of(*this);
    if (name == "xmlns" || name.starts_with("xmlns:"))
        return declareNamespace(element, checkedName(name), value);
    xmlAttr* const existing = findAttribute(element, name);
    // A new attribute starts without a value, so that both cases end in setText. Its name is
    // checked before anything is added.
    required(Tree::wrap(asNode(existing ? existing : addAttribute(element, checkedName(name))))).setText(value);
}

void Element::forEachAttribute(const std::function<void(const AttributeView&)>& visit) const
{
    // All visits share this buffer, so a visitor must copy any value that it wants to keep.
    std::string buffer;
    for (xmlAttr* attribute = Tree::of(*this)->properties; attribute; attribute = attribute->next) {
        visit({
            .prefix = prefixOf(asNode(attribute)),
            .baseName = view(attribute->name),
            .namespaceUri = attribute->ns ? view(attribute->ns->href) : "",
            .value = fromStored(storedValue(attribute), buffer),
        });
    }
}

} // namespace qpx::xml
