#pragma once

#include "platform/forms/geometry.h"
#include "platform/grid/cell.h"
#include "platform/grid/fault.h"

#include <span>
#include <vector>

namespace qpx::grid {

using forms::Twips;

/// As a size, the one that suits the font.
constexpr Twips defaultSize = -1;
/// As the index of a size or an alignment, every row or every column.
constexpr int everyLine = -1;

/// Where a row or a column is on view.
struct Placement {
    int line = 0;
    Twips start = 0;
    Twips end = 0;
};

/// The rows or the columns of a grid, called its lines: their sizes, which of them are fixed, selected and scrolled
/// to. The fixed lines always show, and the others follow from the first that is scrolled to. `room` is the length of
/// the window that they show in.
class Axis {
public:
    /// The errors by which rows and columns differ.
    struct Faults {
        Fault badIndex;
        Fault badSize;
        Fault tooManyFixed;
    };

    explicit Axis(Faults faults) : faults_(faults) {}

    int count() const { return static_cast<int>(lines_.size()); }
    int fixed() const { return fixed_; }
    bool has(int line) const { return line >= 0 && line < count(); }
    /// The index itself, or this axis's error.
    int checked(int line) const;
    Span fixedLines() const { return {0, fixed_ - 1}; }
    Span scrollingLines() const { return {fixed_, count() - 1}; }

    void resize(int count);
    void insert(int line);
    void remove(int line);
    void reorder(int first, std::span<const int> order);
    void setFixed(int count);

    /// -1 while there are no lines.
    int current() const { return current_; }
    int selectionEnd() const { return selectionEnd_; }
    void select(int current, int end);

    /// 0 for a hidden line.
    Twips size(int line) const;
    Twips length(Span lines) const;
    void setSize(int line, Twips size);
    void setStandardSize(Twips size) { standardSize_ = size; }
    Twips minimumSize() const { return minimumSize_; }
    void setMinimumSize(Twips size);
    bool merges(int line) const { return lines_[checked(line)].merges; }
    void setMerges(int line, bool merges);
    std::int32_t data(int line) const { return lines_[checked(line)].data; }
    void setData(int line, std::int32_t data) { lines_[checked(line)].data = data; }

    int firstScrolled() const { return firstScrolled_; }
    /// Goes no further than the last page.
    void scrollTo(int line, Twips room);
    int lastPageStart(Twips room) const { return pageEndingAt(count() - 1, room); }
    /// The nearest place to scroll to at which the line shows whole.
    int startToReveal(int line, Twips room) const;
    /// How many scrolling lines show whole; at least one.
    int linesPerPage(Twips room) const;
    bool fits(Twips room) const;

    /// A line that is scrolled away lies under the fixed ones, or before the window.
    Twips position(int line) const;
    /// The lines that show at least in part, in order.
    std::vector<Placement> placements(Twips room) const;
    /// The scrolling line that lies this many steps on, not counting hidden ones; or the last one on the way there.
    int stepped(int from, int steps) const;

private:
    struct Line {
        Twips size = defaultSize;
        std::int32_t data = 0;
        bool merges = false;
    };

    /// The lines that an index stands for, which may be `everyLine`.
    std::span<Line> linesNamed(int line);
    std::int64_t lengthOf(Span lines) const;
    int pageEndingAt(int line, Twips room) const;
    void pullInside();

    Faults faults_;
    std::vector<Line> lines_;
    int fixed_ = 0;
    int current_ = -1;
    int selectionEnd_ = -1;
    int firstScrolled_ = 0;
    Twips standardSize_ = 0;
    Twips minimumSize_ = 0;
};

} // namespace qpx::grid
