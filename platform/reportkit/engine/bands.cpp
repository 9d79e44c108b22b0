#include "platform/reportkit/engine/bands.h"

namespace qpx::reportkit {

namespace {

/// A control that sticks out of the report ends with it.
Twips rightOf(const Rect& bounds, Twips printWidth)
{
    return bounds.left < printWidth ? std::min(bounds.right(), printWidth) : bounds.right();
}

} // namespace

Bands::Bands(const Report& layout, const Sheet& sheet)
    : printWidth_(layout.PrintWidth),
      printable_(sheet.printable().width),
      toEdge_(std::max(printable_, sheet.size.width - sheet.leftMargin))
{
    struct Column {
        Twips left;
        Twips right;
    };
    std::vector<Column> columns;
    Twips farthest = 0;
    for (const auto& section : layout.Sections) {
        for (const auto& control : section->Controls) {
            if (!control->Visible || control->Width <= 0 || control->as<StrokedControl>() || control->as<DataControl>())
                continue;
            // What no page could hold is narrowed anyway, and is content with half a page.
            const Twips right = rightOf(control->bounds(), printWidth_);
            const bool oversized = right - control->Left > printable_;
            columns.push_back({control->Left, oversized ? control->Left + printable_ / 2 : right});
            farthest = std::max(farthest, columns.back().right);
        }
    }
    std::ranges::sort(columns, {}, &Column::left);

    // Running into the right margin is better than a further page for each page.
    for (const Column& column : columns) {
        const Twips start = starts_.back();
        if (column.right <= start + printable_ || farthest <= start + toEdge_ || column.left <= start)
            continue;
        if (&column == &columns.front())
            starts_.clear(); // Nothing would stand on the first page.
        starts_.push_back(column.left);
    }
}

Twips Bands::endOf(std::size_t band) const
{
    return band + 1 < count() ? std::min(starts_[band + 1], starts_[band] + toEdge_) : starts_[band] + toEdge_;
}

std::size_t Bands::at(Twips left) const
{
    return std::upper_bound(starts_.begin() + 1, starts_.end(), left) - starts_.begin() - 1;
}

Rect Bands::narrowed(Rect bounds) const
{
    const Twips start = starts_[at(bounds.left)];
    Twips right = rightOf(bounds, printWidth_);
    if (right > start + toEdge_)
        right = start + printable_;
    bounds.width = std::max(0, right - bounds.left);
    return bounds;
}

} // namespace qpx::reportkit
