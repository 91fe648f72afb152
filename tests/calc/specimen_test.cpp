// SPDX-License-Identifier: MIT
// The specimen's arithmetic: the width test against the bore, the surface
// area of the strip and the corrosion rate of one period.
#include "calc/specimen.h"

#include "raised.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using calc::CorrosionRate;
using calc::SpecimenArea;
using calc_test::Raised;
using calc_test::RaisedBy;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(WidthFitsBore, ComparesTheUnnarrowedBore) {
    struct Case {
        float od, wt, width;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {10, 1, 8, true, "the bore equals the width"},
        {25, 2, 21, true, "the bore equals the width"},
        {25, 2, 10, true, "a real specimen"},
        {25, 2, 21.000002f, false, "one single step wider than the bore"},
        // In single precision the bore 10.1999998… - 2 × 0.3499999… is
        // 9.4999998…, below 9.5; narrowed it would be 9.5 and pass.
        {10.2f, 0.35f, 9.5f, false, "the bore is held unnarrowed"},
        {10, -1, 11, true, "no value is tested for its sign: the bore is 12"},
        {0, 0, 0, true, "0 >= 0"},
        {20, 2, 17, false, "the bore is 16"},
        {25, 12.5f, -1, true, "a negative width fits any bore of 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OD " << c.od << " WT " << c.wt << " width " << c.width << ": " << c.why);
        EXPECT_EQ(calc::WidthFitsBore(c.od, c.wt, c.width), c.fits);
    }
}

TEST(SpecimenArea, IsTheExactSingleOfTheExtendedSum) {
    struct Case {
        float od, wt, length, width;
        float area; // exact single-precision values
    };
    const Case cases[] = {
        {25, 2, 20, 10, 543.14556884765625f},
        {25, 2, 30, 10, 794.7183837890625f},
        {60, 3, 40, 15, 1553.2255859375f},
        {25, 2, 20, 21, 1513.6693115234375f}, // width equal to the bore
        {25, 0, 20, 10, 411.516845703125f},
        {25, 2, 20, 0, 80.0f},                // no arcs, no cut faces: 2 × WT × Long
        {25, 2, 0, 0, 0.0f},
        {10, 1, 30, 8, 851.1796875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OD " << c.od << " WT " << c.wt << " long " << c.length << " width " << c.width);
        EXPECT_EQ(Bits(SpecimenArea(c.od, c.wt, c.length, c.width)), Bits(c.area));
    }
}

TEST(SpecimenArea, FailsAtTheFirstFaultingStep) {
    struct Case {
        float od, wt, length, width;
        Raised raised;
        const char* why;
    };
    using enum Raised;
    const Case cases[] = {
        {0, 2, 20, 10, ZeroDivide, "width / OD with OD 0"},
        {0, 0, 20, 0, InvalidOp, "0 / 0 with OD 0 and width 0"},
        {0, -5, 20, 10, ZeroDivide, "OD 0, though the bore (10) fits the width"},
        {25, 12.5f, 20, 0, InvalidOp, "0 / 0 with the bore 0 and width 0"},
        {25, 12.5f, 20, -1, ZeroDivide, "width / bore with the bore 0"},
        {10, -5, 20, 15, InvalidOp, "width / OD is 1.5"},
        {25, 2, 20, -30, InvalidOp, "width / OD is -1.2"},
        {25, 2, 20, 22, InvalidOp, "width / bore is 22 / 21"},
        {10, -1, 30, 11, InvalidOp, "the bore 12 fits, but width / OD is 1.1"},
        {1e20f, 1, 1e20f, 1e19f, Overflow, "an area beyond the single range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OD " << c.od << " WT " << c.wt << " long " << c.length << " width " << c.width << ": " << c.why);
        EXPECT_EQ(RaisedBy([&] { SpecimenArea(c.od, c.wt, c.length, c.width); }), c.raised);
    }
}

TEST(CorrosionRate, IsTheExactSingleOfTheExtendedQuotient) {
    struct Case {
        float earlier, later, area, period;
        float rate; // exact single-precision values
    };
    const Case cases[] = {
        // Area of OD 25, WT 2, long 20, width 10. In decimal arithmetic the
        // first rate would be 0.0767136…; the weighings are held as singles.
        {10.5f, 10.499f, 543.14556884765625f, 24, 0.0767446458339691162109375f},
        {10.499f, 10.4975f, 543.14556884765625f, 48, 0.0575036145746707916259765625f},
        // OD 60, WT 3, long 40, width 15.
        {20.1234f, 20.0876f, 1553.2255859375f, 24, 0.960340917110443115234375f},
        {20.0876f, 20.05f, 1553.2255859375f, 24, 1.00869309902191162109375f},
        // OD 25, WT 2, long 30, width 10.
        {10.5f, 10.45f, 794.7183837890625f, 2, 31.4578037261962890625f},
        {10.45f, 10.4f, 794.7183837890625f, 2, 31.4578037261962890625f},
        {10.5f, 10.3f, 794.7183837890625f, 2, 125.83061981201171875f},
        {10.6f, 10.45f, 794.7183837890625f, 2, 94.3734130859375f},
        {10.45f, 10.5f, 794.7183837890625f, 2, -31.4578037261962890625f}, // a gain: the exact negative
        {10.4f, 10.4f, 794.7183837890625f, 2, 0.0f},
        // The extended quotient is a tie between two floats, so the order of
        // the steps shows: the area is divided by 1000000 before it multiplies
        // the period (the other order gives the next float up).
        {0x1.8ace4ap-2f, 0x1.af3a14p-43f, 0x1.c5e4f8p+8f, 39, 21.7803134918212890625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier << " -> " << c.later << ", area " << c.area << ", period " << c.period);
        EXPECT_EQ(Bits(CorrosionRate(c.earlier, c.later, c.area, c.period)), Bits(c.rate));
    }
}

TEST(CorrosionRate, FailsOnAZeroDivisorOrAnOversizedRate) {
    struct Case {
        float earlier, later, area, period;
        Raised raised;
        std::string message;
    };
    using enum Raised;
    const Case cases[] = {
        {10.45f, 10.4f, 794.7183837890625f, 0, ZeroDivide, "Floating point division by zero"},
        {10.4f, 10.4f, 794.7183837890625f, 0, InvalidOp, "Invalid floating point operation"},
        {10.45f, 10.4f, 0, 2, ZeroDivide, "Floating point division by zero"},
        {10.4f, 10.4f, 0, 2, InvalidOp, "Invalid floating point operation"},
        {10.45f, 10.4f, 794.7183837890625f, -0.0f, ZeroDivide, "Floating point division by zero"},
        {1e30f, 0, 543.1456f, 1e-20f, Overflow, "Floating point overflow"},
        {0, 1e30f, 543.1456f, 1e-20f, Overflow, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier << " -> " << c.later << ", area " << c.area << ", period " << c.period);
        std::string message;
        EXPECT_EQ(RaisedBy([&] { CorrosionRate(c.earlier, c.later, c.area, c.period); }, &message), c.raised);
        EXPECT_EQ(message, c.message);
    }
}

} // namespace
