/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * report to the calling thread's watch. A watch registers itself in g_watch, Allocate and Release
 * update its counts, and its destructor clears the pointer. CUnwatchedAllocations sets the pointer
 * aside for a scope.
 */
#include "Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace glimo::test {
namespace {

thread_local CAllocationWatch* g_watch = nullptr;

void* Allocate(size_t size) noexcept
{
    if (g_watch != nullptr) {
        // The number moves on even when the request fails, so just one fails: with nFailAt 2,
        // requests 0 and 1 succeed, 2 fails and 3 goes through.
        if (g_watch->nRequests++ == g_watch->nFailAt)
            return nullptr;
        ++g_watch->nLive;
        g_watch->nLargest = std::max(g_watch->nLargest, size);
    }
    // operator new must give a block even for size 0, where malloc may return null.
    return std::malloc(std::max<size_t>(size, 1));
}

void* AllocateOrThrow(size_t size)
{
    void* block = Allocate(size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept
{
    // Deleting null is allowed and gives back no block, so it must not lower the count.
    if (g_watch != nullptr && block != nullptr)
        --g_watch->nLive;
    std::free(block);
}

} // namespace

CAllocationWatch::CAllocationWatch(int failAt) : nFailAt(failAt)
{
    g_watch = this;
}

CAllocationWatch::~CAllocationWatch()
{
    g_watch = nullptr;
}

CUnwatchedAllocations::CUnwatchedAllocations() : pSuspended(std::exchange(g_watch, nullptr)) {}

CUnwatchedAllocations::~CUnwatchedAllocations()
{
    g_watch = pSuspended;
}

} // namespace glimo::test

// clang-format off
void* operator new(size_t size) { return glimo::test::AllocateOrThrow(size); }
void* operator new[](size_t size) { return glimo::test::AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return glimo::test::Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return glimo::test::Allocate(size); }
void operator delete(void* block) noexcept { glimo::test::Release(block); }
void operator delete[](void* block) noexcept { glimo::test::Release(block); }
void operator delete(void* block, size_t) noexcept { glimo::test::Release(block); }
void operator delete[](void* block, size_t) noexcept { glimo::test::Release(block); }
// clang-format on
