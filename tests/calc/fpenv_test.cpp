// SPDX-License-Identifier: MIT
// The floating-point environment: set at start-up and after every arithmetic
// fault, so that a failed command leaves the next one right.
#include "calc/fpenv.h"

#include "command_fixture.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#define GBT4334_HAS_X87 1
#endif

namespace {

using calc::Field;
using calc_test::Raised;

#ifdef GBT4334_HAS_X87
std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void LoadX87ControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

// What a library loaded into the process might leave behind: rounding upwards
// and the x87 unit cut to the 53-bit significand of a double.
void DisturbTheEnvironment() {
    std::fesetround(FE_UPWARD);
    LoadX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x300u) | 0x200u));
}

TEST(FloatEnvironment, ResetSelectsNearestEvenFullPrecisionAndMaskedFaults) {
    DisturbTheEnvironment();
    calc::ResetFloatEnvironment();

    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    const std::uint16_t x87 = X87ControlWord();
    EXPECT_EQ(x87 & 0x300u, 0x300u) << std::hex << x87; // 64-bit significand
    EXPECT_EQ(x87 & 0xC00u, 0u) << std::hex << x87;     // to nearest
    EXPECT_EQ(x87 & 0x3Fu, 0x3Fu) << std::hex << x87;   // every fault masked
    const unsigned sse = _mm_getcsr();
    EXPECT_EQ(sse & 0x1F80u, 0x1F80u) << std::hex << sse; // every fault masked
    EXPECT_EQ(sse & 0x6000u, 0u) << std::hex << sse;      // to nearest
    EXPECT_EQ(sse & 0x8040u, 0u) << std::hex << sse;      // subnormals neither flushed nor read as zero

    volatile long double one = 1.0L;
    volatile long double lastBit = 0x1p-63L;
    volatile long double halfLastBit = 0x1p-64L;
    EXPECT_NE(one + lastBit, one);        // the full 64-bit significand
    EXPECT_EQ(one + halfLastBit, one);    // a tie goes to the even neighbour
    EXPECT_EQ(-one - halfLastBit, -one);
}

using FloatEnvironmentSession = calc_test::CommandTest;

TEST_F(FloatEnvironmentSession, CalculationIsExactOnceTheEnvironmentIsReset) {
    DisturbTheEnvironment();
    calc::ResetFloatEnvironment();
    Calculate(calc::kAsDelivered, calc_test::kFirstExample);
    EXPECT_EQ(fields.Text(Field::EditRate), "31.46/31.46");
    calc_test::ExpectRates(rates, {calc_test::kFirstRate, calc_test::kFirstRate, 0, 0});
}
#endif

using FaultThenCalculate = calc_test::CommandTest;

// Each fault, shown the way the application shows it (with the environment
// reset), followed by the first example: exact again.
TEST_F(FaultThenCalculate, TheNextCalculationIsRight) {
    struct Case {
        std::vector<std::pair<Field, std::string_view>> changes;
        Raised raised;
    };
    const Case cases[] = {
        {{{Field::EditTime2, "0"}}, Raised::ZeroDivide},
        {{{Field::EditOD, "0"}, {Field::EditWT, "0"}, {Field::EditWidth, "0"}}, Raised::InvalidOp}, // 0 / 0
        {{{Field::EditTime1, "1E-20"}}, Raised::InvalidOp},
        {{{Field::EditLong, "1e39"}}, Raised::Overflow},
        {{{Field::EditWeight1, "1,5"}}, Raised::ConvertError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raised);
        Restart();
        Fill(calc::kAsDelivered, calc_test::kFirstExample);
        for (const auto& [field, text] : c.changes) fields.SetText(field, text);
        EXPECT_EQ(ClickOn(calc::kAsDelivered).raised, c.raised);

        Calculate(calc::kAsDelivered, calc_test::kFirstExample);
        EXPECT_EQ(fields.Text(Field::EditRate), "31.46/31.46");
        calc_test::ExpectRates(rates, {calc_test::kFirstRate, calc_test::kFirstRate, 0, 0});
    }
}

} // namespace
