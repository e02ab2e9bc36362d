// Which column or row of an operand a destination column or row takes.
#pragma once

#include <cstdint>

namespace glimo {

struct AxisMap {
    int64_t nFirst;  // the operand's coordinate...
    int64_t nOrigin; // ...at this coordinate of the destination
    int64_t nOperandExtent = 1;
    int64_t nDstExtent = 1; // not 0; negative mirrors

    bool IsOneToOne() const { return nOperandExtent == nDstExtent; }

    // Truncates toward nFirst. The result may lie outside the operand, which repeats.
    int64_t At(int32_t coordinate) const
    {
        const int64_t offset = coordinate - nOrigin;
        return nFirst + (IsOneToOne() ? offset : offset * nOperandExtent / nDstExtent);
    }
};

// All visible columns lie on one side of the columns' origin.
struct OperandMap {
    AxisMap columns;
    AxisMap rows;
};

struct TransferMaps {
    OperandMap source;
    OperandMap mask;
    OperandMap brush;
};

} // namespace glimo
