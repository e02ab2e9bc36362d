#include "DctTransform.h"

namespace glimo {
namespace {

// 4096 sqrt(2) cos(k pi / 16). C4 stands for 1, and needs no multiplication.
constexpr int kFractionBits = 12;
constexpr int16_t kC1 = 5681;
constexpr int16_t kC2 = 5352;
constexpr int16_t kC3 = 4816;
constexpr int16_t kC4 = 1 << kFractionBits;
constexpr int16_t kC5 = 3218;
constexpr int16_t kC6 = 2217;
constexpr int16_t kC7 = 1130;

// A sum of up to four products, whose exact value needs 27 bits, kept in two halves of 16: vector units multiply twice
// as many of those at once, and need not widen or pack them.
struct ProductSum {
    int16_t nEstimate; // the sum of the products' whole parts
    uint16_t wLow;     // the exact sum modulo 65536: its fraction, and the low 4 bits of its whole part

    constexpr ProductSum operator+(ProductSum other) const
    {
        return {Narrow(nEstimate + other.nEstimate), static_cast<uint16_t>(wLow + other.wLow)};
    }

    // The whole part after adding a fraction. The estimate is less than 16 short of it, so 4 bits put it right.
    constexpr int16_t Whole(int fraction) const
    {
        const auto shortfall = static_cast<uint16_t>(wLow + fraction - (nEstimate << kFractionBits));
        return Narrow(nEstimate + (shortfall >> kFractionBits));
    }
};

// The value's magnitude is below 8192.
constexpr ProductSum Times(int16_t constant, int16_t value)
{
    // Two more bits on each side make the whole part the high half of the product.
    return {MultiplyHigh(Narrow(constant * 4), Narrow(value * 4)), static_cast<uint16_t>(constant * value)};
}

// Both drop the low Shift bits of a sum, and round halves upward. The first is for a sum that is a whole number times
// C4.
template <int Shift>
constexpr int16_t Descale(int whole)
{
    constexpr int kHalf = 1 << (Shift - 1);
    return Narrow(Narrow(whole + kHalf / kC4) >> (Shift - kFractionBits));
}

template <int Shift>
constexpr int16_t Descale(ProductSum sum)
{
    constexpr int kHalf = 1 << (Shift - 1);
    return Descale<Shift>(sum.Whole(kHalf % kC4));
}

// Transforms the 8 values that lie Stride apart.
template <size_t Stride, int Shift>
void DCT_Forward1D(const Lanes<int16_t>* __restrict in, Lanes<int16_t>* __restrict out)
{
    for (size_t lane = 0; lane < kLanes; ++lane) {
        const auto x = [&](size_t i) { return in[i * Stride][lane]; };
        const int16_t s07 = Narrow(x(0) + x(7)), d0 = Narrow(x(0) - x(7));
        const int16_t s16 = Narrow(x(1) + x(6)), d1 = Narrow(x(1) - x(6));
        const int16_t s25 = Narrow(x(2) + x(5)), d2 = Narrow(x(2) - x(5));
        const int16_t s34 = Narrow(x(3) + x(4)), d3 = Narrow(x(3) - x(4));
        const int16_t a = Narrow(s07 + s34), c = Narrow(s07 - s34);
        const int16_t b = Narrow(s16 + s25), d = Narrow(s16 - s25);

        out[0 * Stride][lane] = Descale<Shift>(a + b);
        out[4 * Stride][lane] = Descale<Shift>(a - b);
        out[2 * Stride][lane] = Descale<Shift>(Times(kC2, c) + Times(kC6, d));
        out[6 * Stride][lane] = Descale<Shift>(Times(kC6, c) + Times(-kC2, d));
        out[1 * Stride][lane] = Descale<Shift>(Times(kC1, d0) + Times(kC3, d1) + Times(kC5, d2) + Times(kC7, d3));
        out[3 * Stride][lane] = Descale<Shift>(Times(kC3, d0) + Times(-kC7, d1) + Times(-kC1, d2) + Times(-kC5, d3));
        out[5 * Stride][lane] = Descale<Shift>(Times(kC5, d0) + Times(-kC1, d1) + Times(kC7, d2) + Times(kC3, d3));
        out[7 * Stride][lane] = Descale<Shift>(Times(kC7, d0) + Times(-kC5, d1) + Times(kC3, d2) + Times(-kC1, d3));
    }
}

} // namespace

void DCT_Forward8x8(Block& block)
{
    // The two passes together make the coefficients 8 times too large, which the second takes back.
    Block rows;
    for (size_t y = 0; y < kBlockSide; ++y)
        DCT_Forward1D<1, kFractionBits>(&block[y * kBlockSide], &rows[y * kBlockSide]);
    for (size_t x = 0; x < kBlockSide; ++x)
        DCT_Forward1D<kBlockSide, kFractionBits + 3>(&rows[x], &block[x]);
}

} // namespace glimo
