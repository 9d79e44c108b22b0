/*
 * Keeps the lines of one grid direction and works out where they show. The current line, the
 * selection end and the first scrolled line are plain indices, so whatever changes the count or
 * the fixed lines ends in pullInside. Sums run in 64 bits and are clamped only when they become
 * Twips.
 */
#include "platform/grid/axis.h"

#include "platform/grid/reorder.h"

#include <limits>

namespace qpx::grid {
namespace {

Twips saturated(std::int64_t length)
{
    using Limits = std::numeric_limits<Twips>;
    return static_cast<Twips>(std::clamp<std::int64_t>(length, Limits::min(), Limits::max()));
}

} // namespace

int Axis::checked(int line) const
{
    if (!has(line))
        throw errorFor(faults_.badIndex);
    return line;
}

void Axis::resize(int count)
{
    lines_.resize(count);
    pullInside();
}

void Axis::insert(int line)
{
    lines_.emplace(lines_.begin() + line);
    pullInside();
}

void Axis::remove(int line)
{
    lines_.erase(lines_.begin() + line);
    pullInside();
}

void Axis::reorder(int first, std::span<const int> order)
{
    grid::reorder(lines_, first, order);
}

void Axis::setFixed(int fixed)
{
    if (fixed < 0)
        throw errorFor(faults_.badIndex);
    if (fixed > 0 && fixed >= count())
        throw errorFor(faults_.tooManyFixed);
    fixed_ = current_ = selectionEnd_ = firstScrolled_ = fixed;
    pullInside();
}

// Without lines the upper bound is -1 and wins, which gives the -1 that current() promises. fixed_
// is clamped first because firstScrolled_ must not fall below it.
void Axis::pullInside()
{
    const auto inside = [this](int line) { return std::min(std::max(line, 0), count() - 1); };
    fixed_ = std::min(fixed_, count());
    current_ = inside(current_);
    selectionEnd_ = inside(selectionEnd_);
    firstScrolled_ = std::max(inside(firstScrolled_), fixed_);
}

void Axis::select(int current, int end)
{
    current_ = current;
    selectionEnd_ = end;
    pullInside();
}

std::span<Axis::Line> Axis::linesNamed(int line)
{
    return line == everyLine ? std::span(lines_) : std::span(&lines_[checked(line)], 1);
}

Twips Axis::size(int line) const
{
    const Twips size = lines_[checked(line)].size;
    // Zero means hidden and escapes the minimum. With a minimum of 300, a size of 100 gives 300.
    return size == 0 ? 0 : std::max(size == defaultSize ? standardSize_ : size, minimumSize_);
}

void Axis::setSize(int line, Twips size)
{
    // The index is checked before the size, so a call with both wrong reports the index.
    const auto lines = linesNamed(line);
    if (size < defaultSize)
        throw errorFor(faults_.badSize);
    for (Line& each : lines)
        each.size = size;
}

void Axis::setMinimumSize(Twips size)
{
    if (size < 0)
        throw errorFor(faults_.badSize);
    minimumSize_ = size;
}

void Axis::setMerges(int line, bool merges)
{
    for (Line& each : linesNamed(line))
        each.merges = merges;
}

std::int64_t Axis::lengthOf(Span lines) const
{
    std::int64_t length = 0;
    for (int line = lines.first; line <= lines.last; ++line)
        length += size(line);
    return length;
}

Twips Axis::length(Span lines) const
{
    return saturated(lengthOf(lines));
}

int Axis::pageEndingAt(int line, Twips room) const
{
    std::int64_t free = room - lengthOf(fixedLines());
    int start = std::max(line, fixed_);
    // The last line that shows belongs to the page even if it is longer than the window.
    for (bool empty = true; line >= fixed_; --line) {
        free -= size(line);
        if (free < 0 && !empty)
            break;
        empty = empty && size(line) == 0;
        start = line;
    }
    return start;
}

void Axis::scrollTo(int line, Twips room)
{
    firstScrolled_ = line <= fixed_ ? fixed_ : std::min(line, lastPageStart(room));
}

int Axis::startToReveal(int line, Twips room) const
{
    if (!scrollingLines().contains(line))
        return firstScrolled_;
    // A line before the view becomes its first; one beyond it scrolls just far enough to end the
    // page. The maximum keeps a line already in view from scrolling back.
    return line < firstScrolled_ ? line : std::max(firstScrolled_, pageEndingAt(line, room));
}

int Axis::linesPerPage(Twips room) const
{
    const auto whole = std::ranges::count_if(
        placements(room), [&](const Placement& placed) { return placed.line >= fixed_ && placed.end <= room; });
    return std::max(static_cast<int>(whole), 1);
}

bool Axis::fits(Twips room) const
{
    std::int64_t length = 0;
    for (int line = 0; line < count() && length <= room; ++line)
        length += size(line);
    return length <= room;
}

Twips Axis::position(int line) const
{
    if (checked(line) < fixed_)
        return saturated(lengthOf({0, line - 1}));
    return saturated(lengthOf(fixedLines()) + lengthOf({firstScrolled_, line - 1}) -
                     lengthOf({line, firstScrolled_ - 1}));
}

std::vector<Placement> Axis::placements(Twips room) const
{
    std::vector<Placement> placed;
    Twips start = 0;
    for (const Span lines : {fixedLines(), Span{firstScrolled_, count() - 1}}) {
        for (int line = lines.first; line <= lines.last && start < room; ++line) {
            const Twips end = saturated(std::int64_t{start} + size(line));
            if (end > start)
                placed.push_back({line, start, end});
            start = end;
        }
    }
    return placed;
}

int Axis::stepped(int from, int steps) const
{
    const int direction = steps < 0 ? -1 : 1;
    int reached = from;
    for (int line = from + direction; has(line) && steps != 0; line += direction) {
        if (line >= fixed_ && size(line) > 0) {
            reached = line;
            steps -= direction;
        }
    }
    return reached;
}

} // namespace qpx::grid
