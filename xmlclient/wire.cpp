#include "xmlclient/wire.h"

#include <algorithm>

namespace qpx::xmlclient {

namespace {

constexpr std::int32_t firstApplicationError = -2147221503;

constexpr std::string_view numberAttribute = "ERRNUMBER";
constexpr std::string_view sourceAttribute = "ERRSOURCE";
constexpr std::string_view descriptionAttribute = "ERRDESCRIPTION";

bool isReplyElement(const xml::ElementPtr& element)
{
    constexpr std::array names{tag::className,   tag::methodName, tag::parameters,
                               tag::returnValue, tag::error,      tag::security};
    return std::ranges::find(names, element->baseName()) != names.end();
}

} // namespace

Error invalidResponse(const std::string& source)
{
    return Error(firstApplicationError, source, "Invalid response from server");
}

xml::ElementPtr replyRoot(const xml::Document& reply, const std::string& source)
{
    const auto nodes = reply.childNodes();
    if (nodes.size() != 1)
        throw invalidResponse(source);
    const auto root = objectAs<xml::Element>(nodes.front());
    // A proxy's error page may be well-formed too. Read as an empty reply, it would make a failed save look done.
    if (root->baseName() != tag::root && std::ranges::none_of(root->childElements(), isReplyElement))
        throw invalidResponse(source);
    return root;
}

std::optional<std::string> localAttribute(const xml::Element& element, std::string_view name)
{
    std::optional<std::string> value;
    element.forEachAttribute([&](const xml::AttributeView& attribute) {
        if (attribute.baseName == name)
            value = attribute.value;
    });
    return value;
}

void writeError(xml::Element& root, const Error& error)
{
    const auto element = root.appendElement(tag::error);
    element->setAttribute(numberAttribute, std::to_string(error.number()));
    element->setAttribute(sourceAttribute, error.source());
    element->setAttribute(descriptionAttribute, error.description());
}

Error readError(const xml::Element& element, const std::string& prefix)
{
    const std::int32_t number = toLong(localAttribute(element, numberAttribute).value_or("0"));
    // Callers take the number 0 for success.
    return Error(number != 0 ? number : firstApplicationError, localAttribute(element, sourceAttribute).value_or(""),
                 prefix + localAttribute(element, descriptionAttribute).value_or(""));
}

} // namespace qpx::xmlclient
