// Packs codes into bytes, most significant bit first, with a 0 stuffed in behind every FF (T.81 F.1.2.3).
//
// Where a code ends is as good as random, so packing takes no branch: it stores a whole word every time. That would
// spill over the end of the caller's stream, so the bytes wait in a small buffer, and are stuffed on their way out.
#pragma once

#include "CRndr_DCT.h"
#include "DCTEncodeStream.h"

namespace glimo {

class CBitWriter {
public:
    using Buffer = std::array<uint8_t, 1024>;

    // The buffer is not a member, or the compiler would have to assume that its bytes overwrite the others.
    CBitWriter(Buffer& buffer, PartialByte start)
        : pBuffer(buffer.data()), pNext(pBuffer), qwBits(start.bBits), nBits(start.nBits)
    {}

    // The code has from 1 to 32 bits, and none above them.
    void DCT_PutCode(uint32_t code, uint32_t length)
    {
        qwBits = qwBits << length | code;
        nBits += length;
        const uint64_t word = qwBits << (64 - nBits);
        for (size_t i = 0; i < sizeof word; ++i)
            pNext[i] = static_cast<uint8_t>(word >> (56 - 8 * i));
        pNext += nBits / 8;
        nBits %= 8;
    }

    void MakeRoomForBlock(DCTEncodeStream& stream)
    {
        constexpr size_t kRoom = (7 + kMaxDctBlockBits) / 8 + sizeof qwBits;
        if (static_cast<size_t>(pNext - pBuffer) + kRoom > sizeof(Buffer))
            Flush(stream);
    }

    // Writes every complete byte, and answers the bits that are left.
    PartialByte Flush(DCTEncodeStream& stream)
    {
        for (const uint8_t* from = pBuffer; from != pNext;) {
            const auto* prefix = static_cast<const uint8_t*>(std::memchr(from, kMarkerPrefix, pNext - from));
            const uint8_t* to = prefix != nullptr ? prefix + 1 : pNext;
            DCT_PutBytes(stream, from, to - from);
            if (prefix != nullptr)
                DCT_PutByte(stream, 0);
            from = to;
        }
        pNext = pBuffer;
        return {static_cast<uint8_t>(qwBits), static_cast<uint8_t>(nBits)};
    }

private:
    uint8_t* pBuffer;
    uint8_t* pNext;
    uint64_t qwBits; // the low nBits bits do not fill a byte yet
    uint32_t nBits;
};

} // namespace glimo
