#pragma once

#include "platform/automation/variant.h"

#include <cstddef>
#include <span>

namespace qpx::inline automation {

/// The lowest and the highest index of one dimension. An upper bound one below the lower makes it empty.
struct Bounds {
    std::int32_t lower = 0;
    std::int32_t upper = -1;

    std::int64_t count() const { return std::int64_t{upper} - lower + 1; }
    bool operator==(const Bounds&) const = default;
};

/// An array of any rank and bounds. A position counts its elements from 0, the first dimension running fastest.
class Array {
public:
    /// More elements than this are the out-of-memory error, raised before anything is allocated.
    static constexpr std::int64_t maxElements = 10'000'000;

    /// An array that has not been sized: it has no dimension.
    Array() = default;
    /// Every element is Empty. Crossed bounds are the subscript error.
    static Array withBounds(std::vector<Bounds> bounds);
    explicit Array(std::vector<Variant> elements);
    explicit Array(Bytes bytes);

    /// One entry for each dimension.
    const std::vector<Bounds>& bounds() const { return bounds_; }
    std::size_t rank() const { return bounds_.size(); }
    std::size_t size() const;

    /// The position of the element with these indexes, or the subscript error.
    std::size_t positionOf(std::span<const std::int32_t> indexes) const;
    Variant at(std::size_t position) const;
    void set(std::size_t position, Variant value);

    /// The storage of a compact byte array; a null pointer for an array of Variants.
    const Bytes* bytes() const { return std::get_if<Bytes>(&elements_); }

    bool operator==(const Array&) const;

private:
    std::vector<Bounds> bounds_;
    std::variant<std::vector<Variant>, Bytes> elements_;
};

} // namespace qpx::inline automation
