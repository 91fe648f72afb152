// How long the core takes for each step of a calculation, and for a whole
// specimen from its nine field texts to its result text.
#include "calc/commands.h"
#include "calc/fields.h"
#include "calc/reader.h"
#include "calc/specimen.h"
#include "calc/writer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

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
