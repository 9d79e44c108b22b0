#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace qpx::data {

/// The rows that a recordset shows, in order, by their places in its table. While they are the table's first rows in
/// their own order, as they nearly always are, no list is kept: it would take eight bytes a row.
class RowOrder {
public:
    RowOrder() = default;
    /// The first `count` rows.
    explicit RowOrder(std::size_t count) : count_(count) {}
    explicit RowOrder(std::vector<std::size_t> places) : places_(std::move(places)) { settle(); }

    std::size_t size() const { return places_ ? places_->size() : count_; }
    bool empty() const { return size() == 0; }
    std::size_t operator[](std::size_t position) const { return places_ ? (*places_)[position] : position; }

    void append(std::size_t place)
    {
        if (!places_ && place == count_)
            ++count_;
        else
            listed().push_back(place);
    }
    /// Stops showing a row that stays in the table.
    void hide(std::size_t position)
    {
        if (!places_ && position + 1 == count_)
            --count_;
        else
            listed().erase(listed().begin() + static_cast<std::ptrdiff_t>(position));
    }
    /// Stops showing a row that leaves the table, so that the rows after it move up.
    void remove(std::size_t position)
    {
        const std::size_t place = (*this)[position];
        if (!places_) {
            --count_;
            return;
        }
        hide(position);
        for (std::size_t& each : *places_)
            each -= each > place;
        settle();
    }
    /// For the rows that the table has moved.
    void renumber(const std::function<std::size_t(std::size_t)>& newPlace)
    {
        for (std::size_t& each : listed())
            each = newPlace(each);
        settle();
    }

private:
    std::vector<std::size_t>& listed()
    {
        if (!places_) {
            places_.emplace(count_);
            for (std::size_t position = 0; position < count_; ++position)
                (*places_)[position] = position;
        }
        return *places_;
    }

    /// Lets go of a list that names the first rows in order.
    void settle()
    {
        for (std::size_t position = 0; position < places_->size(); ++position) {
            if ((*places_)[position] != position)
                return;
        }
        count_ = places_->size();
        places_.reset();
    }

    std::size_t count_ = 0;
    std::optional<std::vector<std::size_t>> places_;
};

} // namespace qpx::data
