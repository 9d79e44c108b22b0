/*
 * Works out a total by walking a range of rows on demand. value asks range which rows count for
 * the current one, goes on from what is already included if the range has only become longer, and
 * otherwise starts afresh. Reading through Rows::readAt leaves the current row as it was.
 */
#include "platform/reportkit/engine/summary.h"

#include "platform/automation/convert.h"
#include "platform/automation/operators.h"

namespace qpx::reportkit {

namespace {

const GroupLevel* levelNamed(std::span<const GroupLevel> levels, std::string_view name)
{
    const auto level = std::ranges::find_if(levels, [&](const GroupLevel& each) { return each.isNamed(name); });
    return level == levels.end() ? nullptr : &*level;
}

} // namespace

Summary::Summary(const Field& field, const Section& section, std::span<const GroupLevel> levels, Rows& rows)
    : rows_(rows), function_(field.SummaryFunc), running_(field.SummaryRunning != RunningScope::None)
{
    // A null group_ stands for the whole report, as it does for a subtotal that runs over the
    // report.
    if (field.SummaryType == SummaryKind::Subtotal && field.SummaryRunning != RunningScope::Report) {
        group_ = levelNamed(levels, field.SummaryGroup);
        if (!group_)
            group_ = levelNamed(levels, section.Name);
    }
    const bool hasOwnKey = function_ == SummaryFunction::DistinctCount && !field.SummaryDistinctField.empty();
    if (const auto& source = hasOwnKey ? field.SummaryDistinctField : field.DataField; !source.empty())
        read_ = rows.readerOf(source);
}

Variant Summary::value()
{
    const RowRange wanted = range();
    // A running total over a group that begins at row 4 goes from {4, 6} to {4, 7} by reading row
    // 6 alone. A new group or a step back clears it.
    if (wanted.begin != included_.begin || wanted.end < included_.end) {
        included_ = {wanted.begin, wanted.begin};
        sum_ = count_ = 0;
        distinct_ = {};
    }
    for (; included_.end < wanted.end; ++included_.end)
        include(read_ ? rows_.readAt(included_.end, read_) : Variant(""));
    return function_ == SummaryFunction::Sum ? sum_ : count_;
}

RowRange Summary::range() const
{
    RowRange whole = group_ ? group_->groupOf(rows_.current) : RowRange{0, rows_.count()};
    if (running_)
        whole.end = std::min(whole.end, rows_.current + 1);
    return whole;
}

void Summary::include(const Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return;
    switch (function_) {
    case SummaryFunction::Sum:
        if (isNumeric(value))
            sum_ = add(sum_, value);
        break;
    case SummaryFunction::Count: ++count_; break;
    // insert tells whether the text was new, which adds 1 or 0.
    case SummaryFunction::DistinctCount: count_ += distinct_.insert(toString(value)).second; break;
    }
}

} // namespace qpx::reportkit
