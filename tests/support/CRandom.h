// Seeded random cases that are the same under every compiler, which the standard distributions are not.
//
// Draw each number in a statement of its own or in a braced list: the order of a call's arguments is not defined.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <vector>

namespace glimo::test {

class CRandom {
public:
    explicit CRandom(uint32_t seed) : engine(seed) {}

    uint32_t Bits() { return static_cast<uint32_t>(engine()); }

    // Both ends are included.
    int32_t Between(int32_t low, int32_t high)
    {
        return static_cast<int32_t>(low + Bits() % (int64_t{high} - low + 1));
    }

    bool OneIn(uint32_t count) { return Bits() % count == 0; }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Bits() % choices.size()];
    }

    template <class T>
    void Fill(std::vector<T>& values)
    {
        for (std::byte& byte : std::as_writable_bytes(std::span(values)))
            byte = static_cast<std::byte>(Bits());
    }

    std::vector<uint8_t> Bytes(size_t count)
    {
        std::vector<uint8_t> bytes(count);
        Fill(bytes);
        return bytes;
    }

private:
    std::mt19937 engine;
};

} // namespace glimo::test
