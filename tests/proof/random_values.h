// SPDX-License-Identifier: MIT
// Deterministic random values for the proof tests: one fixed seed, and
// distributions built from the engine's raw bits, so every library and
// compiler draws the same cases.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace proof {

class Random {
public:
    explicit Random(std::uint64_t seed = 20240611) : engine_(seed) {}

    std::uint64_t Bits() { return engine_(); }

    // A whole number in lo .. hi, both included.
    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
        if (span == 0) return static_cast<std::int64_t>(Bits()); // the full range
        // Rejection keeps the draw uniform.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t r;
        do r = Bits(); while (r >= limit);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + r % span);
    }

    // True with probability percent / 100.
    bool Chance(int percent) { return Between(0, 99) < percent; }

    char Digit() { return static_cast<char>('0' + Between(0, 9)); }

    std::string Digits(std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += Digit();
        return text;
    }

private:
    std::mt19937_64 engine_;
};

// How many cases the randomised tests draw, times PROOF_SCALE when it is set
// (for a longer run by hand: PROOF_SCALE=20 ctest -R proof_).
inline int Scaled(int cases) {
    if (const char* scale = std::getenv("PROOF_SCALE")) {
        const int factor = std::atoi(scale);
        if (factor > 0) return cases * factor;
    }
    return cases;
}

// For a long run's log: every `every` cases, how many ran, the differences
// found so far and the time taken, so that a run stopped early still counts.
inline void PrintProgress(const char* what, std::int64_t done, std::int64_t every, std::int64_t differences,
                          double seconds) {
    if (done % every != 0) return;
    std::printf("%s: %lld cases, %lld differences so far, %.0f s\n", what, static_cast<long long>(done),
                static_cast<long long>(differences), seconds);
    std::fflush(stdout);
}

// units / 10^decimals written with "." : Fixed(-1234, 2) is "-12.34".
inline std::string Fixed(std::int64_t units, int decimals) {
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    // Characters inserted, not literals: GCC 12 at -O3 warns falsely about
    // inserting a literal (-Wrestrict, GCC bug 105329).
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (negative) digits.insert(0, 1, '-');
    return digits;
}

} // namespace proof
