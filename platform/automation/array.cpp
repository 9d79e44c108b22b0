/*
 * Keeps an array's elements in one flat store, of Variants or of compact bytes, beside the bounds
 * of each dimension. withBounds checks the bounds before it allocates. positionOf turns indexes
 * into a flat position, which at and set check again against the size.
 */
#include "platform/automation/array.h"

#include "platform/automation/convert.h"

namespace qpx::inline automation {

namespace {

std::vector<Bounds> fromZero(std::size_t size)
{
    if (size > INT32_MAX)
        throw Error(ErrorCode::OutOfMemory);
    return {{0, static_cast<std::int32_t>(size) - 1}};
}

} // namespace

Array Array::withBounds(std::vector<Bounds> bounds)
{
    std::int64_t count = bounds.empty() ? 0 : 1;
    for (const Bounds& dimension : bounds) {
        if (dimension.count() < 0)
            throw Error(ErrorCode::SubscriptOutOfRange);
        count *= dimension.count();
        // Testing after each dimension keeps the product within 64 bits. The dimension's own test
        // still catches a huge one once an empty one has made count zero.
        if (count > maxElements || dimension.count() > maxElements)
            throw Error(ErrorCode::OutOfMemory);
    }

    Array array;
    array.bounds_ = std::move(bounds);
    array.elements_ = std::vector<Variant>(static_cast<std::size_t>(count));
    return array;
}

// bounds_ is declared before elements_, so the size is read before the move empties the vector.
Array::Array(std::vector<Variant> elements) : bounds_(fromZero(elements.size())), elements_(std::move(elements)) {}

Array::Array(Bytes bytes) : bounds_(fromZero(bytes.size())), elements_(std::move(bytes)) {}

std::size_t Array::size() const
{
    return std::visit([](const auto& elements) { return elements.size(); }, elements_);
}

std::size_t Array::positionOf(std::span<const std::int32_t> indexes) const
{
    if (indexes.empty() || indexes.size() != rank())
        throw Error(ErrorCode::SubscriptOutOfRange);

    std::int64_t position = 0;
    // From the last dimension down: with bounds 0 to 2 and 1 to 4, indexes (2, 3) give 3 - 1 = 2,
    // then 2 * 3 + 2 = 8.
    for (std::size_t dimension = rank(); dimension-- > 0;) {
        const Bounds& range = bounds_[dimension];
        if (indexes[dimension] < range.lower || indexes[dimension] > range.upper)
            throw Error(ErrorCode::SubscriptOutOfRange);
        position = position * range.count() + (std::int64_t{indexes[dimension]} - range.lower);
    }
    return static_cast<std::size_t>(position);
}

Variant Array::at(std::size_t position) const
{
    if (position >= size())
        throw Error(ErrorCode::SubscriptOutOfRange);
    return std::visit([&](const auto& elements) { return Variant(elements[position]); }, elements_);
}

void Array::set(std::size_t position, Variant value)
{
    if (position >= size())
        throw Error(ErrorCode::SubscriptOutOfRange);
    // A byte array stays compact, so a value that does not convert to a byte is an error here.
    if (auto* bytes = std::get_if<Bytes>(&elements_))
        (*bytes)[position] = toByte(value);
    else
        std::get<std::vector<Variant>>(elements_)[position] = std::move(value);
}

bool Array::operator==(const Array&) const = default;

} // namespace qpx::inline automation
