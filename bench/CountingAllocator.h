#pragma once

/// Heap allocations the whole program has made so far. A benchmark that links CountingAllocator.cpp has the
/// global operators new and delete replaced by counting ones, so it can report how many its loop made.
long AllocationCount();
