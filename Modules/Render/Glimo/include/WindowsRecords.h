// The public Windows records that cross the interface, with fixed-width members.
//
// They live in the module's namespace, so <windows.h> may be included before or after this file. The layouts are
// equal, and a host on Windows may cast pointers between the two.
#pragma once

#include "BinaryInterface.h"

namespace glimo {

struct POINT {
    int32_t x;
    int32_t y;
};
static_assert(sizeof(POINT) == 8 && offsetof(POINT, y) == 4);

// Right and bottom are exclusive unless an operation says otherwise.
struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(RECT) == 16 && offsetof(RECT, top) == 4 && offsetof(RECT, right) == 8);

struct RGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
};
static_assert(sizeof(RGBQUAD) == 4 && offsetof(RGBQUAD, rgbGreen) == 1 && offsetof(RGBQUAD, rgbRed) == 2);

// Values of biCompression.
inline constexpr uint32_t kBiRgb = 0;
inline constexpr uint32_t kBiBitFields = 3; // red, green and blue masks stand in the place of the colour table

// Describes a DIB. Its rows are padded to 4 bytes and lie bottom-up in memory when biHeight is positive.
struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40 && offsetof(BITMAPINFOHEADER, biWidth) == 4 &&
              offsetof(BITMAPINFOHEADER, biHeight) == 8 && offsetof(BITMAPINFOHEADER, biPlanes) == 12 &&
              offsetof(BITMAPINFOHEADER, biBitCount) == 14 && offsetof(BITMAPINFOHEADER, biCompression) == 16 &&
              offsetof(BITMAPINFOHEADER, biSizeImage) == 20 && offsetof(BITMAPINFOHEADER, biClrUsed) == 32);

inline constexpr uint32_t kRegionOfRectangles = 1; // the one iType that the module understands

struct RGNDATAHEADER {
    uint32_t dwSize;
    uint32_t iType;
    uint32_t nCount;
    uint32_t nRgnSize;
    RECT rcBound;
};
static_assert(sizeof(RGNDATAHEADER) == 32 && offsetof(RGNDATAHEADER, iType) == 4 &&
              offsetof(RGNDATAHEADER, nCount) == 8);

// The rdh.nCount rectangles of the region begin rdh.dwSize bytes after the start of this record.
struct RGNDATA {
    RGNDATAHEADER rdh;
};

inline constexpr int16_t kOrientationPortrait = 1;

// The device mode, with names for the three members that the module reads.
struct alignas(4) DEVMODEW {
    uint8_t reserved0[76];
    int16_t dmOrientation;
    uint8_t reserved78[12];
    int16_t dmPrintQuality;
    uint8_t reserved92[4];
    int16_t dmYResolution;
    uint8_t reserved98[122];
};
static_assert(sizeof(DEVMODEW) == 220 && offsetof(DEVMODEW, dmOrientation) == 76 &&
              offsetof(DEVMODEW, dmPrintQuality) == 90 && offsetof(DEVMODEW, dmYResolution) == 96);

} // namespace glimo
