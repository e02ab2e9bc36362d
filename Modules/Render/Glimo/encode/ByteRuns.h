// How far two rows of bytes agree or differ, found a word at a time. Neither function reads beyond the limit.
#pragma once

#include "common/Pixels.h"

namespace glimo {

// The number of leading positions at which the two rows hold the same byte.
inline size_t CountEqual(const uint8_t* a, const uint8_t* b, size_t limit)
{
    size_t count = 0;
    for (; count + sizeof(uint64_t) <= limit; count += sizeof(uint64_t)) {
        const uint64_t difference = Load<uint64_t>(a + count) ^ Load<uint64_t>(b + count);
        if (difference != 0)
            return count + std::countr_zero(difference) / 8;
    }
    while (count < limit && a[count] == b[count])
        ++count;
    return count;
}

// The number of leading positions at which they hold different bytes.
inline size_t CountDifferent(const uint8_t* a, const uint8_t* b, size_t limit)
{
    constexpr uint64_t kHighBits = kEveryByte * 0x80;

    size_t count = 0;
    for (; count + sizeof(uint64_t) <= limit; count += sizeof(uint64_t)) {
        const uint64_t difference = Load<uint64_t>(a + count) ^ Load<uint64_t>(b + count);
        // The borrow may flag bytes above the first zero byte, but none below it.
        const uint64_t zeroBytes = (difference - kEveryByte) & ~difference & kHighBits;
        if (zeroBytes != 0)
            return count + std::countr_zero(zeroBytes) / 8;
    }
    while (count < limit && a[count] != b[count])
        ++count;
    return count;
}

} // namespace glimo
