#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace qpx::reportkit {

/// Numbers the few distinct fonts, colours or formats of a file in the order in which they turn up.
template <typename T>
class Catalogue {
public:
    explicit Catalogue(std::size_t capacity = std::numeric_limits<std::size_t>::max()) : capacity_(capacity) {}

    /// Once the catalogue is full, every new entry gets the number of the first.
    std::size_t numberOf(const T& entry)
    {
        const std::size_t number = std::ranges::find(entries_, entry) - entries_.begin();
        if (number == capacity_)
            return 0;
        if (number == entries_.size())
            entries_.push_back(entry);
        return number;
    }

    const std::vector<T>& entries() const { return entries_; }

private:
    std::size_t capacity_;
    std::vector<T> entries_;
};

} // namespace qpx::reportkit
