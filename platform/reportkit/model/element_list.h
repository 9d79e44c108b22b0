#pragma once

#include "platform/reportkit/model/element.h"

#include <algorithm>

namespace qpx::reportkit {

/// The sections of a report or the controls of a section. An index counts from 0, and a name ignores letter case. One
/// that finds nothing is the subscript error. A removed element stays usable for whoever still holds it.
template <typename T>
class ElementList {
public:
    ElementList() = default;
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(elements_.size()); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    /// As in `Controls.Item<Label>("lblDate")`. An element of another kind is a type mismatch.
    template <std::derived_from<T> Kind = T>
    std::shared_ptr<Kind> Item(const Variant& indexOrName) const
    {
        auto element = std::dynamic_pointer_cast<Kind>(elements_[positionOf(indexOrName)]);
        if (!element)
            throw Error(ErrorCode::TypeMismatch);
        return element;
    }

    /// A null pointer if there is none.
    std::shared_ptr<T> find(std::string_view name) const;

    void Remove(const Variant& indexOrName) { elements_.erase(begin() + positionOf(indexOrName)); }
    void RemoveAll() { elements_.clear(); }

protected:
    std::size_t positionOf(const Variant& indexOrName) const;

    std::vector<std::shared_ptr<T>> elements_;
};

} // namespace qpx::reportkit
