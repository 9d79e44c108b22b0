#pragma once

#include "platform/automation/object.h"

#include <span>

namespace qpx::reportkit {

class Element;

/// What a property holds, and so how the designer edits it.
enum class PropertyKind {
    Boolean,
    Number,
    Length, ///< A Long, in twips.
    Text,
    FontName, ///< Text.
    Script,   ///< Text of several lines.
    Color,    ///< A Long.
    Choice,   ///< A Long: one of the property's choices.
    Picture,  ///< A forms::Picture, or Nothing.
    Other,
};

struct Choice {
    std::int32_t value;
    std::string_view label;
};

/// The one declaration of a property. Saving, calls by name, scripts and the designer's property list all read it.
struct Property {
    /// A dot reaches into a part of the element, as in "Font.Size".
    std::string name;
    PropertyKind kind = PropertyKind::Other;
    std::span<const Choice> choices;
    /// Whether a layout keeps it.
    bool saved = true;
    /// Whether the designer's property list shows it.
    bool listed = true;

    std::function<Variant(const Element&)> get;
    /// Converts and checks the value. One that is out of range is the invalid-property-value error.
    std::function<void(Element&, const Variant&)> set;
};

using Properties = std::vector<Property>;

/// A report, a section or a control. In C++ its properties are plain data members; lengths are twips.
class Element : public Object {
public:
    /// In the order of the property list.
    virtual const Properties& properties() const = 0;

    /// The property of this name in any letter case, or a null pointer.
    const Property* findProperty(std::string_view name) const;

    /// The kind of element, such as "Field", "Label", "RichEdit", "DataControl" or "Section".
    std::string typeName() const;

    /// Takes all the saved properties from an element of the same class.
    void copyPropertiesFrom(const Element& other);

    std::string Name;
};

} // namespace qpx::reportkit
