#pragma once

#include "platform/xml/node.h"

namespace qpx::xml {

/// One attribute, for as long as the visit lasts.
struct AttributeView {
    std::string_view prefix;
    std::string_view baseName;
    std::string_view namespaceUri;
    std::string_view value;

    /// With its prefix.
    std::string name() const;
};

class Element : public Node {
public:
    static constexpr auto interfaceName = "IXMLDOMElement";

    const TypeInfo& type() const override;

    /// `name` is the name as it is written, with any prefix.
    std::optional<std::string> attribute(std::string_view name) const;
    /// The value, or Null when there is no such attribute.
    Variant getAttribute(std::string_view name) const;
    /// A new attribute goes after the others.
    void setAttribute(std::string_view name, std::string_view value);

    /// Visits the attributes in document order, without the namespace declarations. The visitor must not change them.
    void forEachAttribute(const std::function<void(const AttributeView&)>& visit) const;

private:
    friend struct Tree;
    using Node::Node;
};

} // namespace qpx::xml
