#pragma once

#include <cstddef>

namespace qpx::test {

/// For as long as it lives, keeps count of the blocks that operator new gives the thread that made it: the largest that
/// was asked for, and the most bytes that the blocks of the thread held at once, beyond what they held at the start.
/// One watch at a time.
class AllocationWatch {
public:
    AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    ~AllocationWatch();

    std::size_t largestBlock() const { return largestBlock_; }
    std::size_t mostHeld() const { return static_cast<std::size_t>(mostHeld_); }

    void allocated(std::size_t asked, std::size_t taken);
    void freed(std::size_t taken) { held_ -= static_cast<std::ptrdiff_t>(taken); }

private:
    std::size_t largestBlock_ = 0;
    std::ptrdiff_t held_ = 0;
    std::ptrdiff_t mostHeld_ = 0;
};

} // namespace qpx::test
