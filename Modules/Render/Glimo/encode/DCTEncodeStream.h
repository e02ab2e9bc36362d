// The caller's buffers for one call of DCTEncode.
#pragma once

#include <cstdint>
#include <cstring>

namespace glimo {

struct DCTEncodeStream {
    const uint8_t* pSrc;
    uint8_t* pDst;
    uint32_t dwSrcSize;
    uint32_t dwProduced = 0;
};

// The second byte of a marker (T.81 Table B.1).
enum class Marker : uint8_t {
    kSOF0 = 0xC0,
    kDHT = 0xC4,
    kSOI = 0xD8,
    kEOI = 0xD9,
    kSOS = 0xDA,
    kDQT = 0xDB,
    kAPP14 = 0xEE
};

inline constexpr uint8_t kMarkerPrefix = 0xFF;

inline void DCT_PutByte(DCTEncodeStream& stream, uint8_t byte)
{
    stream.pDst[stream.dwProduced++] = byte;
}

inline void DCT_PutBytes(DCTEncodeStream& stream, const uint8_t* bytes, size_t count)
{
    std::memcpy(stream.pDst + stream.dwProduced, bytes, count);
    stream.dwProduced += static_cast<uint32_t>(count);
}

inline void PutMarker(DCTEncodeStream& stream, Marker marker)
{
    DCT_PutByte(stream, kMarkerPrefix);
    DCT_PutByte(stream, static_cast<uint8_t>(marker));
}

} // namespace glimo
