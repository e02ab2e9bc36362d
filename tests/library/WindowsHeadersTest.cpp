// Passes by compiling: the public headers behind <windows.h> and all its macros, and their records against the real
// ones. WindowsLibraryTest.cpp includes them in the other order.
#include <windows.h>

// MinGW's C++ library keeps <windows.h> from defining these two, but a host built with MSVC has them.
#ifndef min
#define min(a, b) ((a) < (b) ? (a) : (b))
#define max(a, b) ((a) > (b) ? (a) : (b))
#endif

#include "Glimo.h"

static_assert(min(1, 2) == 1 && max(1, 2) == 2, "the headers must leave the host's macros alone");

#define SAME_RECORD(Record) (sizeof(glimo::Record) == sizeof(::Record) && alignof(glimo::Record) == alignof(::Record))
#define SAME_MEMBER(Record, member)                                                                                    \
    (offsetof(glimo::Record, member) == offsetof(::Record, member) &&                                                  \
     sizeof(glimo::Record{}.member) == sizeof(::Record{}.member))

static_assert(SAME_RECORD(POINT) && SAME_MEMBER(POINT, x) && SAME_MEMBER(POINT, y));

static_assert(SAME_RECORD(RECT) && SAME_MEMBER(RECT, left) && SAME_MEMBER(RECT, top) && SAME_MEMBER(RECT, right) &&
              SAME_MEMBER(RECT, bottom));

static_assert(SAME_RECORD(RGBQUAD) && SAME_MEMBER(RGBQUAD, rgbBlue) && SAME_MEMBER(RGBQUAD, rgbGreen) &&
              SAME_MEMBER(RGBQUAD, rgbRed));

static_assert(SAME_RECORD(BITMAPINFOHEADER) && SAME_MEMBER(BITMAPINFOHEADER, biSize) &&
              SAME_MEMBER(BITMAPINFOHEADER, biWidth) && SAME_MEMBER(BITMAPINFOHEADER, biHeight) &&
              SAME_MEMBER(BITMAPINFOHEADER, biPlanes) && SAME_MEMBER(BITMAPINFOHEADER, biBitCount) &&
              SAME_MEMBER(BITMAPINFOHEADER, biCompression) && SAME_MEMBER(BITMAPINFOHEADER, biSizeImage) &&
              SAME_MEMBER(BITMAPINFOHEADER, biXPelsPerMeter) && SAME_MEMBER(BITMAPINFOHEADER, biYPelsPerMeter) &&
              SAME_MEMBER(BITMAPINFOHEADER, biClrUsed) && SAME_MEMBER(BITMAPINFOHEADER, biClrImportant));

static_assert(SAME_RECORD(RGNDATAHEADER) && SAME_MEMBER(RGNDATAHEADER, dwSize) && SAME_MEMBER(RGNDATAHEADER, iType) &&
              SAME_MEMBER(RGNDATAHEADER, nCount) && SAME_MEMBER(RGNDATAHEADER, nRgnSize) &&
              SAME_MEMBER(RGNDATAHEADER, rcBound));

// The real record ends in the first byte of its rectangles.
static_assert(SAME_MEMBER(RGNDATA, rdh) && sizeof(glimo::RGNDATA) == offsetof(::RGNDATA, Buffer));

static_assert(SAME_RECORD(DEVMODEW) && SAME_MEMBER(DEVMODEW, dmOrientation) && SAME_MEMBER(DEVMODEW, dmPrintQuality) &&
              SAME_MEMBER(DEVMODEW, dmYResolution));

static_assert(glimo::kBiRgb == BI_RGB && glimo::kBiBitFields == BI_BITFIELDS &&
              glimo::kRegionOfRectangles == RDH_RECTANGLES && glimo::kOrientationPortrait == DMORIENT_PORTRAIT &&
              glimo::kProcessAttach == DLL_PROCESS_ATTACH && glimo::kModulePathCapacity == MAX_PATH &&
              glimo::kFillAlternate == ALTERNATE && glimo::kFillWinding == WINDING && glimo::kPenStyleNull == PS_NULL);
