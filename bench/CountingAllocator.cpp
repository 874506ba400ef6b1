#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Defined in their own file: a caller that saw these bodies would inline them, and the compiler, not knowing
// that the replaced new returns malloc's memory, reports the free in the inlined delete as a mismatch.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
