#include "platform/grid/sorting.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"

#include <numeric>

namespace qpx::grid {
namespace {

/// A cell's place in an order, worked out once instead of at every comparison.
struct Key {
    bool isText = false;
    double number = 0;
    std::string text;

    auto operator<=>(const Key&) const = default;
};

std::optional<double> numberIn(const std::string& text)
{
    const Variant value = text;
    return isNumeric(value) ? std::optional(toDouble(value)) : std::nullopt;
}

Key textKey(const std::string& text)
{
    return {.isText = true, .text = text::sortKey(text)};
}

Key genericKey(const std::string& text)
{
    const auto number = numberIn(text);
    return number ? Key{.number = *number} : textKey(text);
}

Key numericKey(const std::string& text)
{
    return {.number = numberIn(text).value_or(0)};
}

Key caseSensitiveKey(const std::string& text)
{
    Key key = textKey(text);
    key.text += '\0';
    const std::u32string lowered = text::toCodePoints(text::lower(text));
    const std::u32string written = text::toCodePoints(text);
    for (std::size_t i = 0; i < std::min(written.size(), lowered.size()); ++i)
        key.text += written[i] == lowered[i] ? 'a' : 'b';
    return key;
}

} // namespace

// The standard sorts may run outside their range when the comparison contradicts itself, and pages' handlers do. A
// merge sort only ever chooses between the heads of two runs, so it can neither lose a row nor fail to end.
std::vector<int> sortedRows(Span rows, const OutOfOrder& outOfOrder)
{
    const int count = rows.size();
    std::vector<int> order(count);
    std::vector<int> merged(count);
    std::iota(order.begin(), order.end(), rows.first);
    for (int run = 1; run < count; run *= 2) {
        for (int start = 0; start < count; start += 2 * run) {
            const int middle = std::min(start + run, count);
            const int end = std::min(middle + run, count);
            for (int left = start, right = middle, next = start; next < end; ++next) {
                const bool takeRight = left == middle || (right < end && outOfOrder(order[left], order[right]));
                merged[next] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

std::vector<int> sortedRows(const Sheet& sheet, Block block, SortOrder order)
{
    // The codes come in pairs from 1 on: ascending, then descending.
    constexpr Key (*keyMakers[])(const std::string&) = {genericKey, numericKey, textKey, caseSensitiveKey};
    const int code = static_cast<int>(order) - 1;
    const auto makeKey = keyMakers[code / 2];
    const bool descending = code % 2 == 1;

    const std::size_t width = block.cols.size();
    std::vector<Key> keys;
    keys.reserve(block.rows.size() * width);
    for (int row = block.rows.first; row <= block.rows.last; ++row) {
        for (int col = block.cols.first; col <= block.cols.last; ++col)
            keys.push_back(makeKey(sheet.text({row, col})));
    }

    const auto keysOf = [&](int row) { return std::span(keys).subspan((row - block.rows.first) * width, width); };
    return sortedRows(block.rows, [&](int earlier, int later) {
        return descending ? std::ranges::lexicographical_compare(keysOf(earlier), keysOf(later))
                          : std::ranges::lexicographical_compare(keysOf(later), keysOf(earlier));
    });
}

} // namespace qpx::grid
