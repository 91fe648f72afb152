// SPDX-License-Identifier: MIT
// The floating-point state and the calculation: every kind of error leaves
// the next calculation right; a process that starts with every exception
// unmasked, a short precision and another rounding mode gets no SIGFPE and
// the same digits once start-up has reset the environment.
#include "model.h"

#include "calc/commands.h"
#include "calc/errors.h"
#include "calc/fpenv.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

namespace proof {
namespace {

using Texts = std::array<std::string, 9>; // OD WT Long Width Weight1..3 Time1 Time2

// Each error a calculation can raise, from the step that raises it.
struct ErrorCase {
    const char* why;
    Texts asDelivered;
    std::optional<Texts> sensitized; // calculated after the as-delivered panel
    Fault fault;
};

const Texts kGood{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
const Texts kEqualWeighings{"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"};

const std::vector<ErrorCase> kErrorCases{
    {"a text that is not a number", {"abc", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, {},
     Fault::ConvertError},
    {"a field beyond the single range", {"25", "1e39", "30", "10", "10.5", "10.45", "10.4", "2", "2"}, {},
     Fault::Overflow},
    {"a period of zero, the weighings differ", {"25", "2", "30", "10", "10.5", "10.45", "10.4", "0", "2"}, {},
     Fault::ZeroDivide},
    {"a period of zero, equal weighings", {"25", "2", "30", "10", "10.5", "10.5", "10.4", "0", "2"}, {},
     Fault::InvalidOp},
    {"a width of larger magnitude than the tube", {"25", "2", "20", "-30", "10.5", "10.45", "10.4", "2", "2"}, {},
     Fault::InvalidOp},
    {"an area beyond the single range", {"1e20", "1", "1e20", "1e19", "10.5", "10.45", "10.4", "2", "2"}, {},
     Fault::Overflow},
    {"a rate beyond the single range", {"25", "2", "20", "10", "1e30", "0", "0", "1e-20", "1"}, {},
     Fault::Overflow},
    {"a rate too large to round to hundredths", {"25", "2", "30", "10", "1e15", "0", "0", "0.01", "1"}, {},
     Fault::InvalidOp},
    {"a ratio over as-delivered rates of zero", kEqualWeighings, kGood, Fault::ZeroDivide},
    {"a ratio of zero over zero", kEqualWeighings, kEqualWeighings, Fault::InvalidOp},
};

class Receiver final : public calc::MessageReceiver {
public:
    void ShowMessage(std::string_view) override {}
};

void Fill(calc::FieldTable& fields, const calc::Panel& panel, const Texts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) fields.SetText(panel.Inputs()[i], texts[i]);
}

// What the window does with an error: after an arithmetic fault it resets the
// floating-point environment before it shows the box.
Fault RunCase(const ErrorCase& c, calc::Session& session, bool resetAfterFault) {
    Fill(session.fields, calc::kAsDelivered, c.asDelivered);
    if (c.sensitized) Fill(session.fields, calc::kSensitized, *c.sensitized);
    const auto run = CoreOutcome([&] {
        calc::CalculateAsDelivered(session);
        if (c.sensitized) calc::CalculateSensitized(session);
        return 0;
    });
    if (resetAfterFault && run.fault != Fault::None && run.fault != Fault::ConvertError) {
        calc::ResetFloatEnvironment();
    }
    return run.fault;
}

// The x87 control word and the SSE control and status register.
struct ControlState {
    std::uint16_t x87 = 0;
    std::uint32_t sse = 0;
    bool operator==(const ControlState&) const = default;
};

ControlState ReadControlState() {
    ControlState s;
    asm volatile("fnstcw %0" : "=m"(s.x87));
    asm volatile("stmxcsr %0" : "=m"(s.sse));
    s.sse &= ~0x3Fu; // the sticky flags are no state a calculation reads
    return s;
}

// Runs every error case, each followed by a good calculation in the same
// session; returns what went wrong, one line each.
std::vector<std::string> ErrorsThenGoodCalculations(bool resetAfterFault, const std::string& goodText) {
    std::vector<std::string> problems;
    const ControlState start = ReadControlState();
    for (const ErrorCase& c : kErrorCases) {
        calc::FieldTexts fields;
        Receiver receiver;
        calc::StoredRates rates;
        calc::Session session{fields, receiver, rates, '.', nullptr};
        const Fault fault = RunCase(c, session, resetAfterFault);
        if (fault != c.fault) problems.push_back(std::string(c.why) + ": " + FaultName(fault));
        Fill(fields, calc::kAsDelivered, kGood);
        const auto next = CoreOutcome([&] { return calc::CalculateAsDelivered(session); });
        if (next.fault != Fault::None || fields.Text(calc::Field::EditRate) != goodText) {
            problems.push_back(std::string("after ") + c.why + ": '" + fields.Text(calc::Field::EditRate) + "' (" +
                               FaultName(next.fault) + ")");
        }
        if (!(ReadControlState() == start)) problems.push_back(std::string("after ") + c.why + ": control state");
    }
    return problems;
}

std::string GoodText() {
    const auto text = ModelRateField(kGood, '.');
    EXPECT_EQ(text.fault, Fault::None);
    return text.value;
}

TEST(FloatState, AfterEveryKindOfErrorTheNextCalculationIsRight) {
    calc::ResetFloatEnvironment();
    const std::string good = GoodText();
    // As the window handles errors, and with no reset at all: the core
    // leaves no pending fault behind either way.
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset after each arithmetic fault" : "never reset");
        for (const std::string& problem : ErrorsThenGoodCalculations(reset, good)) ADD_FAILURE() << problem;
    }
}

// The worst start a process can have: every exception unmasked, the x87 at
// single precision and rounding toward zero (as a foreign library or a
// parent process may leave them).
void HostileStart() {
    // A new process has no exception flags set; this one has (the x87 would
    // fault on the next instruction once they are unmasked).
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TOWARDZERO);
    feenableexcept(FE_ALL_EXCEPT);
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control & ~0x0300); // precision control: 24 bits
    asm volatile("fldcw %0" : : "m"(control));
}

// Start-up's reset, then every error and good calculation: exits 0 when all
// are right.
[[noreturn]] void CalculateAfterAHostileStart(const std::string& good) {
    HostileStart();
    calc::ResetFloatEnvironment(); // what start-up does
    const auto problems = ErrorsThenGoodCalculations(true, good);
    for (const auto& problem : problems) std::cerr << problem << '\n';
    std::exit(problems.empty() ? 0 : 1);
}

// The same without the reset: exits 0 when the rate is `good`.
[[noreturn]] void CalculateWithoutTheReset(const std::string& good) {
    HostileStart();
    calc::FieldTexts fields;
    Receiver receiver;
    calc::StoredRates rates;
    calc::Session session{fields, receiver, rates, '.', nullptr};
    Fill(fields, calc::kAsDelivered, kGood);
    calc::CalculateAsDelivered(session);
    std::exit(fields.Text(calc::Field::EditRate) == good ? 0 : 1);
}

TEST(FloatState, UnmaskedExceptionsAtStartRaiseNoSigfpe) {
    const std::string good = GoodText(); // MPFR, before the environment turns hostile
    EXPECT_EXIT(CalculateAfterAHostileStart(good), ::testing::ExitedWithCode(0), "");
}

#if defined(GBT4334_SOFT_EXTENDED)
// The software arithmetic computes with integers: even without the reset the
// hostile start has no floating-point step to fault on.
TEST(FloatState, WithoutTheResetTheSoftwareArithmeticStillCalculates) {
    const std::string good = GoodText();
    EXPECT_EXIT(CalculateWithoutTheReset(good), ::testing::ExitedWithCode(0), "");
}
#else
// Without the reset the hostile start dies at the first inexact step: the
// test above would see a start-up that forgot it.
TEST(FloatState, WithoutTheResetTheHostileStartFaults) {
    EXPECT_EXIT(CalculateWithoutTheReset(GoodText()), ::testing::KilledBySignal(SIGFPE), "");
}
#endif

} // namespace
} // namespace proof
