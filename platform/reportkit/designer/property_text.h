#pragma once

#include "platform/reportkit/designer/elements.h"

// Properties as the property list writes and reads them.

namespace qpx::reportkit::designer {

/// The name that the list shows: the page's settings go without their "PageSettings.".
std::string captionOf(const Property& property);

/// The listed properties that all these elements have, as the first one declares them. Several share no name.
std::vector<const Property*> commonProperties(const Elements& elements);

/// The elements' value, or the empty text if they differ in it.
std::string propertyText(const Elements& elements, const std::string& name);

/// The value that the user means by this text. The property itself converts and checks it.
Variant propertyValue(const Property& property, const std::string& text);

/// Whether the property can have no value but those offered.
bool hasFixedChoices(const Property& property);
/// What to offer in the property's list, if it has one. Font names are not the report's to know.
std::optional<std::vector<std::string>> choicesFor(const Property& property, const Report& report);

} // namespace qpx::reportkit::designer
