#pragma once

#include "platform/automation/variant.h"

#include <map>

namespace qpx::inline automation {

/// A control's saved settings, by name. Letter case is ignored.
class PropertyBag {
public:
    bool contains(std::string_view name) const;
    Variant read(std::string_view name, const Variant& defaultValue = {}) const;
    void write(std::string_view name, Variant value);
    /// A value that equals its default is not kept.
    void write(std::string_view name, Variant value, const Variant& defaultValue);

private:
    std::map<std::string, Variant> values_;
};

} // namespace qpx::inline automation
