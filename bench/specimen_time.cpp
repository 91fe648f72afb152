// SPDX-License-Identifier: MIT
// A whole specimen's arithmetic (the area and the rates of both periods) timed
// with std::chrono alone, so that it runs wherever the core does: natively, and
// cross-built for another processor under its emulator, where Google Benchmark
// is not built. Prints nanoseconds per specimen over a fixed set of specimens.
//   bench/specimen_time [SPECIMENS]
// Cross-built for ARM64 by hand against the arm64 preset's core (with the
// definition that `calc` gives whoever links it, for its software type):
//   aarch64-linux-gnu-g++ -std=c++20 -O2 -DGBT4334_SOFT_EXTENDED -I. -o specimen_time
//       bench/specimen_time.cpp build/arm64/calc/libcalc.a                (one command)
//   qemu-aarch64 -L /usr/aarch64-linux-gnu ./specimen_time
#include "calc/fpenv.h"
#include "calc/specimen.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Specimen {
    float od, wt, length, width, weight1, weight2, weight3, period1, period2;
};

// Tubes of 10 to 60 mm, strips as wide as half to all of the bore; a fixed
// sequence, the same on every processor.
std::vector<Specimen> Specimens(std::size_t count) {
    std::vector<Specimen> specimens;
    std::uint32_t state = 1;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const float od = 10 + 50 * next();
        const float wt = 0.5f + 2 * next();
        const float weight = 5 + 20 * next();
        specimens.push_back({od, wt, 20 + 20 * next(), (od - 2 * wt) * (0.5f + 0.5f * next()), weight,
                             weight - 0.05f * next(), weight - 0.1f * next(), 24, 48});
    }
    return specimens;
}

} // namespace

int main(int argc, char** argv) {
    calc::ResetFloatEnvironment();
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const std::vector<Specimen> specimens = Specimens(count);
    float sink = 0;
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const Specimen& s : specimens) {
            const float area = calc::SpecimenArea(s.od, s.wt, s.length, s.width);
            sink += calc::CorrosionRate(s.weight1, s.weight2, area, s.period1);
            sink += calc::CorrosionRate(s.weight2, s.weight3, area, s.period2);
        }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        const double each = took.count() / static_cast<double>(count);
        if (round == 0 || each < best) best = each;
    }
    // The sum keeps the work from being optimised away.
    std::printf("%zu specimens: %.0f ns per specimen (best of 5; checksum %g)\n", count, best,
                static_cast<double>(sink));
    return 0;
}
