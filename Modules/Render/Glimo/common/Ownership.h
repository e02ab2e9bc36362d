// Both sides of the deleting destructor, slot 0.
#pragma once

#include "CApiObjBitmap.h"

#include <memory>

namespace glimo {

// The body of slot 0 for a class of the module. T is the object's most derived class.
template <class T>
void* DestroyObject(T* object, uint32_t flags)
{
    const auto address = reinterpret_cast<uintptr_t>(object);
    object->T::~T();
    if ((flags & kReleaseMemory) != 0)
        ::operator delete(object);
    return reinterpret_cast<void*>(address); // NOLINT(clang-analyzer-cplusplus.NewDelete): only the number
}

struct DeleteThroughSlot0 {
    template <class T>
    void operator()(T* object) const
    {
        object->DeletingDestructor(kReleaseMemory);
    }
};

// A bitmap that the host has made for the module.
using HostBitmapPtr = std::unique_ptr<CApiObjBitmap, DeleteThroughSlot0>;

} // namespace glimo
