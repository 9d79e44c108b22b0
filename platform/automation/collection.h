#pragma once

#include "platform/automation/object.h"

#include <optional>

namespace qpx::inline automation {

/// An ordered list of Variants. Callers by name count its items from 1, and may give an item a key.
class Collection : public Object {
public:
    static constexpr auto interfaceName = "Collection";
    static constexpr auto progId = "VBA.Collection";

    const TypeInfo& type() const override;

    void Add(Variant item, const std::optional<std::string>& key = {});
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    Variant Item(const Variant& indexOrKey) const;
    void Remove(const Variant& indexOrKey);

    const std::vector<Variant>& items() const { return items_; }

private:
    std::size_t positionOf(const Variant& indexOrKey) const;

    std::vector<Variant> items_;
    std::vector<std::optional<std::string>> keys_;
};

} // namespace qpx::inline automation
