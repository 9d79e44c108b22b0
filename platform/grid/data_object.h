#pragma once

#include "platform/automation/collection.h"

#include <map>

namespace qpx::grid {

/// The bits of a drag's `Effect` and `AllowedEffects` arguments.
namespace effect {
constexpr std::int32_t none = 0;
constexpr std::int32_t copy = 1;
constexpr std::int32_t move = 2;
} // namespace effect

/// What is being dragged, in one or more formats.
class DataObject : public Object {
public:
    static constexpr auto interfaceName = "DataObject";
    static constexpr std::int16_t textFormat = 1;
    static constexpr std::int16_t filesFormat = 15;

    const TypeInfo& type() const override;

    void Clear();
    bool GetFormat(std::int16_t format) const { return values_.contains(format); }
    /// Raises Wanted for a format that was only promised. A format that is not on offer is an error.
    Variant GetData(std::int16_t format);
    /// Without a value this promises the format. Without a format the value is text.
    void SetData(const std::optional<Variant>& value, std::optional<std::int16_t> format);
    /// The paths that `filesFormat` stands for.
    std::shared_ptr<Collection> Files() const { return files_; }

    Event<std::int16_t> Wanted;

private:
    std::map<std::int16_t, std::optional<Variant>> values_;
    std::shared_ptr<Collection> files_ = std::make_shared<Collection>();
};

} // namespace qpx::grid
