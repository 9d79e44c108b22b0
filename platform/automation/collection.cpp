/*
 * Holds items and their optional keys in two parallel vectors, which Add and Remove change
 * together so that a position means the same in both. Item and Remove find that position through
 * positionOf.
 */
#include "platform/automation/collection.h"

#include "platform/automation/describe.h"
#include "platform/automation/text.h"

#include <algorithm>

namespace qpx::inline automation {

const TypeInfo& Collection::type() const
{
    static const auto info = describe<Collection>(progId)
                                 .method("Item", &Collection::Item, {"Index"})
                                 .method("Add", &Collection::Add, {"Item", "Key"})
                                 .get("Count", &Collection::Count)
                                 .method("Remove", &Collection::Remove, {"Index"})
                                 .byDefault("Item");
    return info;
}

void Collection::Add(Variant item, const std::optional<std::string>& key)
{
    // Keys are folded here and again on lookup, so "Ab" and "AB" are duplicates. Items without a
    // key skip the test, and there may be many.
    const auto folded = key ? std::optional(text::lower(*key)) : std::nullopt;
    if (folded && std::ranges::find(keys_, folded) != keys_.end())
        throw Error(ErrorCode::DuplicateKey);
    keys_.push_back(folded);
    items_.push_back(std::move(item));
}

Variant Collection::Item(const Variant& indexOrKey) const
{
    return items_[positionOf(indexOrKey)];
}

void Collection::Remove(const Variant& indexOrKey)
{
    // Resolved before either vector changes, so a bad index or key leaves both intact.
    const auto position = static_cast<std::ptrdiff_t>(positionOf(indexOrKey));
    keys_.erase(keys_.begin() + position);
    items_.erase(items_.begin() + position);
}

std::size_t Collection::positionOf(const Variant& indexOrKey) const
{
    // A string is always a key: "1" looks for the key "1", not for the first item.
    if (const auto* key = indexOrKey.getIf<std::string>()) {
        const auto found = std::find(keys_.begin(), keys_.end(), text::lower(*key));
        if (found == keys_.end())
            throw Error(ErrorCode::InvalidCall);
        return static_cast<std::size_t>(found - keys_.begin());
    }
    // A fraction is rounded with ties to even, so 2.5 picks item 2.
    const std::int32_t index = toLong(indexOrKey);
    if (index < 1 || index > Count())
        throw Error(ErrorCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(index - 1);
}

} // namespace qpx::inline automation
