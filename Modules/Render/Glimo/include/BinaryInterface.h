// What keeps the interfaces the same under every compiler.
//
// Slot n of an interface is entry n of the object's table of functions. To keep it so, no interface has a virtual
// destructor (two entries under the Itanium ABI, one under MSVC's) or overloaded operations (MSVC reorders them), and
// none returns a record by value. A byte that answers a question means yes unless it is 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glimo {

static_assert(sizeof(void*) == 8, "the records are laid out for 64-bit pointers");

// The flag of a deleting destructor that asks it to release the object's memory as well.
inline constexpr uint32_t kReleaseMemory = 1;

namespace slots {

template <int Slot>
struct Number {};

// The root of every host interface.
class None {
protected:
    ~None() = default;
    void HostsOwn() = delete;
};

// Extends Base by the slots First to Last, which are the host's own business: the module never calls them.
template <class Base, int First, int Last>
class Gap : public Gap<Base, First, Last - 1> {
protected:
    using Gap<Base, First, Last - 1>::HostsOwn;
    virtual void HostsOwn(Number<Last> /*unique signature*/) {}
};

template <class Base, int Slot>
class Gap<Base, Slot, Slot> : public Base {
protected:
    using Base::HostsOwn;
    virtual void HostsOwn(Number<Slot> /*unique signature*/) {}
};

} // namespace slots
} // namespace glimo
