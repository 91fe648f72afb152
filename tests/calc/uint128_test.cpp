// SPDX-License-Identifier: MIT
// The portable 128-bit integer against the compiler's own, operation by
// operation, on edge operands and random ones: where a compiler lacks
// unsigned __int128, the arcsine computes with the portable one.
#include "calc/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using calc::detail::PortableUInt128;

#if defined(__SIZEOF_INT128__)
using calc::detail::NativeUInt128;

NativeUInt128 Native(PortableUInt128 x) { return (static_cast<NativeUInt128>(High(x)) << 64) | Low(x); }
PortableUInt128 Portable(NativeUInt128 x) {
    return {static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x)};
}

// Crosses eleven words with themselves as high and low halves, giving 121 edge operands around
// carries, borrows and top bits, then adds 2000 random ones.
std::vector<NativeUInt128> Operands() {
    const std::uint64_t words[] = {0, 1, 2, 0x7fffffff, 0x80000000, 0xffffffff, 0x100000000, 0x7fffffffffffffff,
                                   0x8000000000000000, 0xfffffffffffffffe, 0xffffffffffffffff};
    std::vector<NativeUInt128> operands;
    for (const std::uint64_t high : words) {
        for (const std::uint64_t low : words) operands.push_back((static_cast<NativeUInt128>(high) << 64) | low);
    }
    // The fixed seed makes a failing operand come back on the next run.
    std::mt19937_64 random(128);
    for (int i = 0; i < 2000; ++i) operands.push_back((static_cast<NativeUInt128>(random()) << 64) | random());
    return operands;
}

TEST(PortableUInt128, AgreesWithTheCompilersOwn) {
    const std::vector<NativeUInt128> operands = Operands();
    std::mt19937_64 random(129);
    for (std::size_t i = 0; i < operands.size(); ++i) {
        // a walks the whole list while b is drawn from it, so edge operands also meet random ones.
        const NativeUInt128 a = operands[i], b = operands[random() % operands.size()];
        const PortableUInt128 pa = Portable(a), pb = Portable(b);
        ASSERT_TRUE(Native(pa + pb) == a + b);
        ASSERT_TRUE(Native(pa - pb) == a - b);
        ASSERT_EQ(pa < pb, a < b);
        ASSERT_EQ(pa <= pb, a <= b);
        ASSERT_EQ(pa == pb, a == b);
        // Stops at 127, since shifting the compiler's 128-bit type by its full width is undefined.
        // 0 and 64 are the counts where a shift split over two words needs care.
        for (int n = 0; n < 128; ++n) {
            ASSERT_TRUE(Native(pa << n) == a << n) << n;
            ASSERT_TRUE(Native(pa >> n) == a >> n) << n;
        }
        // Two 64-bit factors cannot overflow the product: (2^64 - 1)^2 is below 2^128. Casting x
        // before multiplying keeps the reference from wrapping at 64 bits.
        const std::uint64_t x = static_cast<std::uint64_t>(a >> 64), y = static_cast<std::uint64_t>(b);
        ASSERT_TRUE(Native(calc::detail::MultiplyWidePortable(x, y)) == static_cast<NativeUInt128>(x) * y);
    }
}
#else
TEST(PortableUInt128, AgreesWithTheCompilersOwn) { GTEST_SKIP() << "no unsigned __int128 to compare with"; }
#endif

} // namespace
