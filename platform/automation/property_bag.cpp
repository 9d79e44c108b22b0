/*
 * Keeps settings in a map under lowercase names. Every access has to fold the name with
 * text::lower() first, or it would miss the entry.
 */
#include "platform/automation/property_bag.h"

#include "platform/automation/text.h"

namespace qpx::inline automation {

bool PropertyBag::contains(std::string_view name) const
{
    return values_.contains(text::lower(name));
}

Variant PropertyBag::read(std::string_view name, const Variant& defaultValue) const
{
    const auto found = values_.find(text::lower(name));
    return found == values_.end() ? defaultValue : found->second;
}

void PropertyBag::write(std::string_view name, Variant value)
{
    values_[text::lower(name)] = std::move(value);
}

void PropertyBag::write(std::string_view name, Variant value, const Variant& defaultValue)
{
    // Erasing also removes a different value written earlier, so that a later read() falls back to
    // the default its caller passes.
    if (value == defaultValue)
        values_.erase(text::lower(name));
    else
        write(name, std::move(value));
}

} // namespace qpx::inline automation
