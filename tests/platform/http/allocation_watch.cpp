/*
 * Replaces the program's global operator new and delete, so that a live AllocationWatch sees the
 * blocks that its thread takes and gives back. Every form ends in allocate or release, which call
 * malloc or free and report to the watch that the thread-local pointer names, if there is one. The
 * watch's constructor sets that pointer and its destructor clears it, so both must run on the same
 * thread.
 */
#include "tests/platform/http/allocation_watch.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace qpx::test {

namespace {

// Being thread-local, it leaves out what other threads allocate, and needs no lock.
thread_local AllocationWatch* watching = nullptr;

} // namespace

AllocationWatch::AllocationWatch()
{
    watching = this;
}

AllocationWatch::~AllocationWatch()
{
    watching = nullptr;
}

void AllocationWatch::allocated(std::size_t asked, std::size_t taken)
{
    largestBlock_ = std::max(largestBlock_, asked);
    // The sum is signed because a block from before the watch may be freed during it, which takes
    // the sum below zero.
    held_ += static_cast<std::ptrdiff_t>(taken);
    mostHeld_ = std::max(mostHeld_, held_);
}

} // namespace qpx::test

namespace {

void* allocate(std::size_t size) noexcept
{
    // malloc(0) may return null, which operator new would take for a failure, so an empty request
    // asks for one byte.
    void* const block = std::malloc(size ? size : 1);
    if (auto* const watch = qpx::test::watching; watch && block)
        watch->allocated(size, ::malloc_usable_size(block));
    return block;
}

void release(void* block) noexcept
{
    // The size must be read before the block is freed.
    if (auto* const watch = qpx::test::watching; watch && block)
        watch->freed(::malloc_usable_size(block));
    std::free(block);
}

} // namespace

// Every form that the program may call, so that no block goes from one allocator to another: a sanitizer tells of that.

void* operator new(std::size_t size)
{
    if (void* const block = allocate(size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

void operator delete(void* block) noexcept
{
    release(block);
}

void operator delete[](void* block) noexcept
{
    release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    release(block);
}
