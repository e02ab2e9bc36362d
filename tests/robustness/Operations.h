// One sample of every operation that may allocate, on host objects of its own.
#pragma once

#include "support/RenderTest.h"

#include <span>

namespace glimo::test {

struct Workbench {
    Workbench();

    // All that the operations have made so far.
    Bytes Results() const;

    CRenderHost host;
    CBitmap page = MakePhotograph(64, 48, 24);
    CBitmap photograph = MakePhotograph(40, 30, 32);
    CBitmap gray = MakePhotograph(40, 30, 8);
    CBitmap dots{64, 48, 1};
    CBrush brush = CBrush::Pattern(MakePhotograph(5, 3, 24));
    CPath triangle = CPath::FromFigures({{{2, 2}, {60, 10}, {20, 45}}});
    CClip clip = CClip::FromSpans(ScanConvert({{{0, 0}, {64, 0}, {30, 48}}}));
    CPen pen{0x2040FF, {1, 1}};
    CFont glyphFont{1};
    CFont rasterFont{0};
    Bytes output = Bytes(32768);
};

struct Operation {
    const char* name;
    void (*run)(CApiRender& render, Workbench& bench);
};

inline void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

// The first is a transfer that reads the ROP table.
std::span<const Operation> AllOperations();

} // namespace glimo::test
