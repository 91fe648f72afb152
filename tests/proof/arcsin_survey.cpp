// SPDX-License-Identifier: MIT
// The long survey of the arcsine, for the figures the test command has no time
// for: on many arguments of six kinds, ArcSinBits against MPFR's correctly
// rounded arcsine, its largest error from a 256-bit arcsine, how often the fast
// stage gave way to the precise one, and (where long double is the x87 format)
// how often the C library's asinl rounds differently.
//
// The fast stage gives way when a midpoint lies within its error bound of its
// value, about once in 2^33 arguments: too rare to count. So the survey also
// counts the values within 2^10 and 2^20 times the bound of a midpoint; if the
// last bits are spread evenly, these grow in proportion, and the rate of
// giving way is their count divided by 2^10 or 2^20.
//
//   arcsin_survey [count [seed]]     count defaults to 10^7, over two threads
#include "extended_bits.h"
#include "random_values.h"

#include "calc/arcsin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace proof {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr bool kX87 = LDBL_MANT_DIG == 64;

enum Kind { Anywhere, NearOne, NearTwoToTheMinus32, Subnormal, FloatQuotient, SpecimenQuotient, kKinds };
constexpr std::array<const char*, kKinds> kNames = {
    "2^-32 .. 1, any exponent", "1 - 2^-64 d, d of 1..63 bits", "exponents -35 .. -28",
    "subnormals", "a / b of any floats a <= b", "Width / OD of specimens"};

ExtendedBits Draw(Random& random, Kind kind) {
    const bool negative = random.Chance(50);
    switch (kind) {
    case Anywhere: return MakeExtended(negative, static_cast<int>(random.Between(-32, -1)), random.Bits() | kIntegerBit);
    case NearOne: return MakeExtended(negative, -1, 0 - std::max<std::uint64_t>(random.Bits() >> random.Between(1, 63), 1));
    case NearTwoToTheMinus32: return MakeExtended(negative, static_cast<int>(random.Between(-35, -28)), random.Bits() | kIntegerBit);
    case Subnormal: return MakeExtended(negative, 0, random.Bits() >> random.Between(1, 63));
    case FloatQuotient: {
        const auto a = std::bit_cast<float>(static_cast<std::uint32_t>(random.Between(1, 0x7f7fffff)));
        const auto b = std::bit_cast<float>(static_cast<std::uint32_t>(random.Between(1, 0x7f7fffff)));
        return ReferenceQuotient(std::min(a, b), std::max(a, b));
    }
    default: {
        const std::int64_t od = random.Between(500, 20000);
        return ReferenceQuotient(static_cast<float>(random.Between(1, od)) / 100.0f, static_cast<float>(od) / 100.0f);
    }
    }
}

// |y - asin x| in units in the last place of y (y normal or subnormal).
double UlpsFromTruth(ExtendedBits x, ExtendedBits y) {
    mpfr_t truth, mine;
    mpfr_inits2(256, truth, mine, static_cast<mpfr_ptr>(nullptr));
    SetExtended(truth, x);
    mpfr_asin(truth, truth, MPFR_RNDN);
    SetExtended(mine, y);
    mpfr_sub(truth, mine, truth, MPFR_RNDN);
    const int field = y.signAndExponent & 0x7fff;
    mpfr_mul_2si(truth, truth, -((field == 0 ? 1 : field) - 16383 - 63), MPFR_RNDN);
    const double ulps = std::fabs(mpfr_get_d(truth, MPFR_RNDN));
    mpfr_clears(truth, mine, static_cast<mpfr_ptr>(nullptr));
    return ulps;
}

ExtendedBits LibraryArcSin(ExtendedBits x) {
    if constexpr (kX87) {
        long double value = 0;
        std::memcpy(&value, &x.significand, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &x.signAndExponent, 2);
        const long double angle = std::asin(value);
        ExtendedBits result{};
        std::memcpy(&result.significand, &angle, 8);
        std::memcpy(&result.signAndExponent, reinterpret_cast<const unsigned char*>(&angle) + 8, 2);
        return result;
    }
    return x;
}

struct Tally {
    long count = 0, fast = 0, mismatches = 0, fallbacks = 0, within10 = 0, within20 = 0, libraryDiffers = 0;
    double worst = 0, libraryWorst = 0;

    Tally& operator+=(const Tally& t) {
        count += t.count;
        fast += t.fast;
        mismatches += t.mismatches;
        fallbacks += t.fallbacks;
        within10 += t.within10;
        within20 += t.within20;
        libraryDiffers += t.libraryDiffers;
        worst = std::max(worst, t.worst);
        libraryWorst = std::max(libraryWorst, t.libraryWorst);
        return *this;
    }
    void Print(const char* name) const {
        std::printf("%-30s %9ld %6ld %8ld %6ld %6ld %11.9f %13ld %11.6f\n", name, count, mismatches, fallbacks,
                    within10, within20, worst, libraryDiffers, libraryWorst);
    }
};

void Survey(long count, std::uint64_t seed, std::array<Tally, kKinds>& tallies) {
    Random random(seed);
    for (long i = 0; i < count; ++i) {
        const auto kind = static_cast<Kind>(i % kKinds);
        const ExtendedBits x = Draw(random, kind);
        Tally& t = tallies[kind];
        ++t.count;
        const ExtendedBits mine = calc::detail::ArcSinBits(x), reference = ReferenceArcSin(x);
        if (!SameBits(mine, reference)) {
            if (++t.mismatches <= 5) std::printf("MISMATCH asin %s: %s, MPFR %s\n", Describe(x).c_str(), Describe(mine).c_str(), Describe(reference).c_str());
        }
        if ((x.signAndExponent & 0x7fff) >= 16383 - 32) {
            ++t.fast;
            if (!calc::detail::ArcSinFast(x) && ++t.fallbacks <= 20) {
                std::printf("fast stage gave way: %s\n", Describe(x).c_str());
            }
            // How far the bits below the result's last place lie from a half, in error bounds.
            const calc::detail::ArcSinEnclosure fast = calc::detail::ArcSinFastEnclosure(x);
            const std::uint64_t below = fast.words[1], half = kIntegerBit;
            const std::uint64_t distance = below > half ? below - half : half - below;
            if (distance / fast.error < (1U << 10)) ++t.within10;
            if (distance / fast.error < (1U << 20)) ++t.within20;
        }
        if (x.significand != 0) t.worst = std::max(t.worst, UlpsFromTruth(x, mine));
        if (kX87) {
            const ExtendedBits library = LibraryArcSin(x);
            if (!SameBits(library, reference)) {
                ++t.libraryDiffers;
                t.libraryWorst = std::max(t.libraryWorst, UlpsFromTruth(x, library));
            }
        }
    }
}

} // namespace
} // namespace proof

int main(int argc, char** argv) {
    using namespace proof;
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000L;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2024;
    constexpr int kThreads = 2;
    std::array<std::array<Tally, kKinds>, kThreads> tallies{};
    std::array<std::thread, kThreads> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads[static_cast<std::size_t>(t)] = std::thread(Survey, count / kThreads + (t < count % kThreads ? 1 : 0),
                                                           seed + static_cast<std::uint64_t>(t), std::ref(tallies[static_cast<std::size_t>(t)]));
    }
    for (auto& thread : threads) thread.join();
    std::printf("%-30s %9s %6s %8s %6s %6s %11s %13s %11s\n", "arguments", "count", "differ", "fallback", "2^10",
                "2^20", "worst ulps", "asinl differs", "asinl worst");
    Tally total;
    for (int k = 0; k < kKinds; ++k) {
        Tally sum;
        for (const auto& perThread : tallies) sum += perThread[static_cast<std::size_t>(k)];
        sum.Print(kNames[static_cast<std::size_t>(k)]);
        total += sum;
    }
    total.Print("all");
    std::printf("fast stage: gave way %ld times in %ld; within 2^20 bounds of a midpoint %ld times, "
                "a rate of giving way of %.3g\n",
                total.fallbacks, total.fast, total.within20,
                static_cast<double>(total.within20) / static_cast<double>(total.fast) / 0x1p20);
    if (!kX87) std::printf("(long double is not the x87 format here: asinl not compared)\n");
    return total.mismatches == 0 ? 0 : 1;
}
