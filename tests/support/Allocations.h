// Watches the operator new of the test program, and makes it fail.
#pragma once

#include <cstddef>

namespace glimo::test {

// While it lives, it follows the allocations of its thread.
class CAllocationWatch {
public:
    static constexpr int kNever = -1;

    // The allocation with that number, counted from 0, throws std::bad_alloc.
    explicit CAllocationWatch(int failAt = kNever);
    ~CAllocationWatch();
    CAllocationWatch(const CAllocationWatch&) = delete;
    CAllocationWatch& operator=(const CAllocationWatch&) = delete;

    int nFailAt;
    int nRequests = 0;
    int nLive = 0;       // blocks obtained less blocks released
    size_t nLargest = 0; // bytes
};

// Hides the tests' own bookkeeping from the watch.
class CUnwatchedAllocations {
public:
    CUnwatchedAllocations();
    ~CUnwatchedAllocations();
    CUnwatchedAllocations(const CUnwatchedAllocations&) = delete;
    CUnwatchedAllocations& operator=(const CUnwatchedAllocations&) = delete;

private:
    CAllocationWatch* pSuspended;
};

} // namespace glimo::test
