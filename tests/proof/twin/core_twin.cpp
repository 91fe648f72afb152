// SPDX-License-Identifier: MIT
// One core behind the twin interface. Compiled twice: against the build's
// core as twin::kOwnCore, and against the copy on the other extended type as
// twin::kOtherCore (TWIN_CORE names which).
#include "tests/proof/twin/core_twin.h"

#include "calc/arithmetic.h"
#include "calc/commands.h"
#include "calc/errors.h"
#include "calc/fpenv.h"
#include "calc/reader.h"
#include "calc/specimen.h"
#include "calc/writer.h"

#include <bit>
#include <exception>
#include <string_view>

#ifndef TWIN_CORE
#error "TWIN_CORE names the core this object serves"
#endif

namespace twin {
namespace {

using calc::Extended;

// Bit 15 of the first word is the sign and the low 15 bits are the biased exponent, so 0xBFFF
// splits into true and 0x3FFF.
Extended FromBits(Bits bits) {
    return Extended::FromFields((bits.signAndExponent & 0x8000) != 0, bits.signAndExponent & 0x7fff, bits.significand);
}

Bits ToBits(Extended x) {
    return {static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent()), x.Significand()};
}

// The error being handled, by kind; the environment reset as a command would.
Raised CaughtRaised() {
    calc::ResetFloatEnvironment();
    try {
        // Rethrows the exception in flight so the handlers below can sort it by type. This works
        // only while a catch block is active, as in Checked; with no current exception, a bare
        // throw ends the program.
        throw;
    } catch (const calc::EConvertError&) {
        return Raised::ConvertError;
    } catch (const calc::EZeroDivide&) {
        return Raised::ZeroDivide;
    } catch (const calc::EInvalidOp&) {
        return Raised::InvalidOp;
    } catch (const calc::EOverflow&) {
        return Raised::Overflow;
    } catch (...) {
        // Kinds not listed above all become Other, so two cores that fail with different unlisted
        // exceptions still compare equal.
        return Raised::Other;
    }
}

// The caller names Result and Step is deduced. Result must be an aggregate whose first two members
// are the value and the Raised kind, in that order.
template <class Result, class Step>
Result Checked(Step step) {
    try {
        return {step(), Raised::None};
    } catch (...) {
        // The value is left at its default, so failed results of one type compare by the kind of
        // error alone.
        return {{}, CaughtRaised()};
    }
}

// The conversions run inside the lambda, so whatever they throw is sorted too. The calc:: prefix
// is needed: plain Divide would name this wrapper.
CheckedBits Divide(Bits a, Bits b) {
    return Checked<CheckedBits>([&] { return ToBits(calc::Divide(FromBits(a), FromBits(b))); });
}
CheckedBits Sqrt(Bits x) {
    return Checked<CheckedBits>([&] { return ToBits(calc::Sqrt(FromBits(x))); });
}
CheckedBits ArcSin(Bits x) {
    return Checked<CheckedBits>([&] { return ToBits(calc::ArcSin(FromBits(x))); });
}
// Floats travel as their bits, 1.0f as 0x3F800000, so comparison tells -0 from +0 and a NaN equals
// one with the same bits.
CheckedFloat NarrowToSingle(Bits x) {
    return Checked<CheckedFloat>([&] { return std::bit_cast<std::uint32_t>(calc::NarrowToSingle(FromBits(x))); });
}
CheckedInteger Round(Bits x) {
    return Checked<CheckedInteger>([&] { return calc::Round(FromBits(x)); });
}
CheckedText FloatToStr(Bits x) {
    return Checked<CheckedText>([&] { return calc::FloatToStr(FromBits(x), '.'); });
}
CheckedText RateText(Bits x) {
    return Checked<CheckedText>([&] { return calc::RateText(FromBits(x), '.'); });
}
CheckedFloat FieldValue(const std::string& text, char separator) {
    return Checked<CheckedFloat>([&] { return std::bit_cast<std::uint32_t>(calc::FieldValue(text, separator)); });
}
CheckedFloat SpecimenArea(float od, float wt, float length, float width) {
    return Checked<CheckedFloat>(
        [&] { return std::bit_cast<std::uint32_t>(calc::SpecimenArea(od, wt, length, width)); });
}
CheckedFloat CorrosionRate(float earlier, float later, float area, float period) {
    return Checked<CheckedFloat>(
        [&] { return std::bit_cast<std::uint32_t>(calc::CorrosionRate(earlier, later, area, period)); });
}

// Writes into a Run it does not own, so that Run must outlive it.
class Recorder final : public calc::MessageReceiver, public calc::CalculationObserver {
public:
    explicit Recorder(Run& run) : run_(run) {}
    void ShowMessage(std::string_view text) override { run_.messages.emplace_back(text); }
    void AreaComputed(const calc::Panel&, float area) override { run_.seen.push_back(std::bit_cast<std::uint32_t>(area)); }
    void RateComputed(const calc::Panel&, int period, float rate) override {
        // A rate adds two entries, period then bits, where an area adds one. Nothing marks which
        // is which, so entries are told apart by position only.
        run_.seen.push_back(static_cast<std::uint32_t>(period));
        run_.seen.push_back(std::bit_cast<std::uint32_t>(rate));
    }

private:
    Run& run_;
};

// Joins the two enum values as numbers with the message, such as "1 2 text"; an empty message
// leaves a trailing space.
std::string Describe(const calc::Ending& ending) {
    return std::to_string(static_cast<int>(ending.outcome)) + " " + std::to_string(static_cast<int>(ending.failure)) +
           " " + ending.message;
}

// The as-delivered command, the sensitized one, then the sensitized one again
// after the as-delivered rate's text was set: the ratio is formed both ways.
Run RunCommands(const Specimens& specimens) {
    Run run;
    Recorder recorder(run);
    calc::FieldTexts fields;
    calc::StoredRates rates;
    const auto inputs = [&](const calc::Panel& panel, const std::array<std::string, 9>& texts) {
        // Texts are paired with fields by index alone, so the panel's input order must match the
        // order of the arrays in Specimens and hold at most nine fields.
        const auto order = panel.Inputs();
        for (std::size_t i = 0; i < order.size(); ++i) fields.SetText(order[i], texts[i]);
    };
    inputs(calc::kAsDelivered, specimens.asDelivered);
    inputs(calc::kSensitized, specimens.sensitized);
    // All three commands share this session, its fields and its rates, so what one leaves there is
    // present for the next. The recorder serves as both message receiver and observer.
    calc::Session session{fields, recorder, rates, specimens.separator, &recorder};
    // The sensitized command runs first, before any as-delivered one, and again as endings[2].
    run.endings[0] = Describe(calc::RunCommand([&] { return calc::CalculateSensitized(session); }));
    run.endings[1] = Describe(calc::RunCommand([&] { return calc::CalculateAsDelivered(session); }));
    run.endings[2] = Describe(calc::RunCommand([&] { return calc::CalculateSensitized(session); }));
    // Read after the third command, so these are final texts; earlier stages show only in the
    // endings, messages and seen values.
    run.rate = fields.Text(calc::Field::EditRate);
    run.addRate = fields.Text(calc::Field::EditAddRate);
    run.ratio = fields.Text(calc::Field::LabelRateBi);
    return run;
}

} // namespace

// A namespace-scope const has internal linkage unless declared extern, so this lets other objects
// link to the name TWIN_CORE expands to.
extern const Core TWIN_CORE;
// Filled by position: the order must follow Core's members. Sqrt and ArcSin, for example, share a
// signature, so swapping them would still compile.
const Core TWIN_CORE{calc::kArithmeticName, Divide, Sqrt, ArcSin, NarrowToSingle, Round, FloatToStr, RateText,
                     FieldValue, SpecimenArea, CorrosionRate, RunCommands};

} // namespace twin
