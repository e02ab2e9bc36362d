// The kernel of the threshold stage.
//
// A tone table never falls, so the gray values that a cell lets come out white are the lightest so many. With their
// number in the place of the cell, the unmapped gray value carries into bit 8 just when the mapped one would have. A
// row then needs no look-ups, only additions, which the compiler vectorises.
#pragma once

#include "halftone/ThresholdTile.h"
#include "halftone/ToneMapping.h"

#include <memory>

namespace glimo {

class CFoldedTile {
public:
    // Whether rows of that many pixels repay the folding, and the folded tile stays small.
    static bool Suits(const ThresholdTile& tile, size_t rowWidth);

    CFoldedTile(const ThresholdTile& tile, const ToneTable& tones, size_t rowWidth);

    // Makes count bytes from 8 * count gray values, at most rowWidth, of which the first meets that cell of the tile.
    void ThresholdBytes(const uint8_t* gray, size_t count, size_t tileColumn, size_t tileRow, uint8_t* dst) const;

private:
    size_t nWidth;
    size_t nStride;                     // each row runs on for a block behind its period
    std::unique_ptr<uint16_t[]> pCells; // from 0 to 256
};

} // namespace glimo
