// SPDX-License-Identifier: MIT
// How long the core takes for each step of a calculation, and for a whole
// specimen from its nine field texts to its result text, on the extended
// type the build chose (the name is in the context the benchmark prints);
// and each extended operation on both types side by side.
#include "calc/arithmetic.h"
#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/reader.h"
#include "calc/specimen.h"
#include "calc/writer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The printed context names the arithmetic the core's figures are for.
const bool kArithmeticNamed = [] {
    benchmark::AddCustomContext("arithmetic", calc::kArithmeticName);
    return true;
}();

// OD 25, WT 2, length 30, width 10; weighings 10.5, 10.45, 10.4; periods 2, 2.
void BM_SpecimenArea(benchmark::State& state) {
    float od = 25, wt = 2, length = 30, width = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(od);
        benchmark::DoNotOptimize(wt);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(calc::SpecimenArea(od, wt, length, width));
    }
}
BENCHMARK(BM_SpecimenArea);

void BM_CorrosionRateBothPeriods(benchmark::State& state) {
    float weight1 = 10.5f, weight2 = 10.45f, weight3 = 10.4f;
    float area = 794.7183837890625f, time1 = 2, time2 = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weight1);
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(calc::CorrosionRate(weight1, weight2, area, time1));
        benchmark::DoNotOptimize(calc::CorrosionRate(weight2, weight3, area, time2));
    }
}
BENCHMARK(BM_CorrosionRateBothPeriods);

// A whole specimen's arithmetic: the area and the rates of both periods.
void BM_Specimen(benchmark::State& state) {
    float od = 25, wt = 2, length = 30, width = 10;
    float weight1 = 10.5f, weight2 = 10.45f, weight3 = 10.4f, time1 = 2, time2 = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(od);
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(weight1);
        const float area = calc::SpecimenArea(od, wt, length, width);
        benchmark::DoNotOptimize(calc::CorrosionRate(weight1, weight2, area, time1));
        benchmark::DoNotOptimize(calc::CorrosionRate(weight2, weight3, area, time2));
    }
}
BENCHMARK(BM_Specimen);

// The arcsine's arguments in practice: Width / OD and Width / ID of 512
// specimens drawn as the proof suite draws them (OD 5..200, WT up to OD/4,
// Width up to the bore).
std::vector<calc::Extended> SpecimenQuotients() {
    std::mt19937_64 random(20240611);
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
    std::vector<calc::Extended> quotients;
    while (quotients.size() < 1024) {
        const int od = between(500, 20000), wt = between(10, od / 4), width = between(1, od - 2 * wt);
        const calc::Extended widthValue = static_cast<float>(width) / 100.0f;
        quotients.push_back(widthValue / static_cast<float>(od) * 100.0f);
        quotients.push_back(widthValue / static_cast<float>(od - 2 * wt) * 100.0f);
    }
    return quotients;
}

// Per call, on those quotients in turn: ours, and the C library's long
// double arcsine that the area used before.
template <class ArcSin>
void RunArcSin(benchmark::State& state, ArcSin arcsin) {
    const std::vector<calc::Extended> quotients = SpecimenQuotients();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(arcsin(quotients[i]));
        i = (i + 1) & (quotients.size() - 1);
    }
}
void BM_ArcSin(benchmark::State& state) { RunArcSin(state, calc::ArcSin); }
BENCHMARK(BM_ArcSin);
#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
void BM_LibraryArcSin(benchmark::State& state) {
    RunArcSin(state, [](calc::Extended x) { return std::asin(calc::ToX87(x)); });
}
BENCHMARK(BM_LibraryArcSin);
#endif

// Each operation of the extended format on both types, where both exist:
// operands from the specimen's magnitudes, one per call in turn.
template <class T>
std::vector<T> Operands() {
    std::mt19937_64 random(4334);
    std::vector<T> values;
    while (values.size() < 1024) {
        const auto numerator = static_cast<std::int64_t>(random() % 1000000 + 1);
        values.push_back(T(numerator) / T(std::int64_t{997}));
    }
    return values;
}

template <class T, class Operation>
void RunOperation(benchmark::State& state, Operation operation) {
    const std::vector<T> values = Operands<T>();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(values[i], values[i + 1]));
        i = (i + 2) & (values.size() - 1);
    }
}

template <class T>
void BM_Add(benchmark::State& state) { RunOperation<T>(state, [](T a, T b) { return a + b; }); }
template <class T>
void BM_Multiply(benchmark::State& state) { RunOperation<T>(state, [](T a, T b) { return a * b; }); }
template <class T>
void BM_Divide(benchmark::State& state) { RunOperation<T>(state, [](T a, T b) { return a / b; }); }
template <class T>
void BM_SquareRoot(benchmark::State& state) { RunOperation<T>(state, [](T a, T) { return SquareRoot(a); }); }
template <class T>
void BM_NarrowToFloat(benchmark::State& state) { RunOperation<T>(state, [](T a, T) { return static_cast<float>(a); }); }

#if defined(GBT4334_HAS_X87_LONG_DOUBLE)
BENCHMARK(BM_Add<calc::HardwareExtended>);
BENCHMARK(BM_Multiply<calc::HardwareExtended>);
BENCHMARK(BM_Divide<calc::HardwareExtended>);
BENCHMARK(BM_SquareRoot<calc::HardwareExtended>);
BENCHMARK(BM_NarrowToFloat<calc::HardwareExtended>);
#endif
BENCHMARK(BM_Add<calc::SoftwareExtended>);
BENCHMARK(BM_Multiply<calc::SoftwareExtended>);
BENCHMARK(BM_Divide<calc::SoftwareExtended>);
BENCHMARK(BM_SquareRoot<calc::SoftwareExtended>);
BENCHMARK(BM_NarrowToFloat<calc::SoftwareExtended>);

void BM_FieldValue(benchmark::State& state) {
    std::string text = "20.0876";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(calc::FieldValue(text, '.'));
    }
}
BENCHMARK(BM_FieldValue);

void BM_RateText(benchmark::State& state) {
    float rate = 31.4578037261962890625f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rate);
        std::string text = calc::RateText(rate, '.');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_RateText);

// Nine fields read, the width test, the area, two rates, two texts, EditRate written.
void BM_CalculateAsDelivered(benchmark::State& state) {
    class NoMessages final : public calc::MessageReceiver {
    public:
        void ShowMessage(std::string_view) override {}
    } messages;
    calc::FieldTexts fields;
    const std::string_view inputs[] = {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
    const auto order = calc::kAsDelivered.Inputs();
    for (std::size_t i = 0; i < order.size(); ++i) fields.SetText(order[i], inputs[i]);
    calc::StoredRates rates;
    calc::Session session{fields, messages, rates};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::CalculateAsDelivered(session));
        benchmark::DoNotOptimize(rates);
    }
    if (fields.Text(calc::Field::EditRate) != "31.46/31.46") state.SkipWithError("wrong result text");
}
BENCHMARK(BM_CalculateAsDelivered);

} // namespace
