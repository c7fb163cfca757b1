// Counts the heap allocations of a thread. It defines `malloc`, so one file of a test program includes it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// The sanitizers bring their own allocator, which cannot be watched in this way.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define CAN_COUNT_ALLOCATIONS

inline thread_local int allocationCount = 0;

extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    allocationCount++;
    return __libc_malloc(size);
}

template<class TAction>
int CountAllocations(TAction action)
{
    const int before = allocationCount;
    EXPECT_GT(before, 0) << "allocations are not being counted";
    action();
    return allocationCount - before;
}

#endif
