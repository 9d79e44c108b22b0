#pragma once

#include <cstddef>

namespace qpx::test {

/// The bytes that have been allocated and not freed, by whichever allocator the program has.
std::size_t heapInUse();

} // namespace qpx::test
