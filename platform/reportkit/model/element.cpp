/*
 * Looks up an element's declared properties by name and copies the saved ones between two
 * elements, all through the property table its class supplies.
 */
#include "platform/reportkit/model/element.h"

#include "platform/automation/text.h"
#include "platform/automation/type_info.h"

#include <algorithm>

namespace qpx::reportkit {

const Property* Element::findProperty(std::string_view name) const
{
    const auto found = std::ranges::find_if(
        properties(), [&](const Property& property) { return text::equalsIgnoringCase(property.name, name); });
    return found == properties().end() ? nullptr : &*found;
}

std::string Element::typeName() const
{
    return type().className();
}

void Element::copyPropertiesFrom(const Element& other)
{
    // The getters cast other to this element's class without a check, so both have to be of one
    // class.
    for (const Property& property : properties()) {
        if (property.saved)
            property.set(*this, property.get(other));
    }
}

} // namespace qpx::reportkit
