// SPDX-License-Identifier: MIT
// The slow exact reference of the calculation: MPFR plays every rounding step
// of the reader, the area, the rates and the writer, at 64 bits with the x87
// extended exponent range (subnormals included) for the intermediate values
// and at 24 bits with the single range for the narrowings; GMP gives exact
// decimal digits. Each function follows the order of steps that the core
// promises, one MPFR operation per rounding, the arcsine's included.
#pragma once

#include "calc/errors.h"
#include "calc/extended.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace proof {

// How an operation ended: a value, or the error it raised.
enum class Fault { None, ConvertError, ZeroDivide, InvalidOp, Overflow };

const char* FaultName(Fault fault);

template <class T>
struct Outcome {
    Fault fault = Fault::None;
    T value{};
};

template <class T>
bool operator==(const Outcome<T>& a, const Outcome<T>& b);

// A core value as the model holds it: an extended value as the x87 long
// double, exactly; anything else as it is.
template <class T>
T AsModel(T x) {
    return x;
}
inline long double AsModel(calc::Extended x) { return calc::ToX87(x); }

// Runs a core call and records its value or the calculation error it threw.
template <class Call>
auto CoreOutcome(Call call) -> Outcome<decltype(AsModel(call()))> {
    try {
        return {Fault::None, AsModel(call())};
    } catch (const calc::EConvertError&) {
        return {Fault::ConvertError, {}};
    } catch (const calc::EZeroDivide&) {
        return {Fault::ZeroDivide, {}};
    } catch (const calc::EInvalidOp&) {
        return {Fault::InvalidOp, {}};
    } catch (const calc::EOverflow&) {
        return {Fault::Overflow, {}};
    }
}

// --- One extended step each, rounded to nearest (ties to even) by MPFR. ---
long double Add(long double a, long double b);
long double Sub(long double a, long double b);
long double Mul(long double a, long double b);
long double Div(long double a, long double b); // b != 0; may give infinity
long double SqrtStep(long double x);           // x >= 0
long double PowerOfTenStep(unsigned n); // 10^n; infinity beyond the range
long double NextUp(long double x);      // the next extended value up
long double NextDown(long double x);

// The extended value nearest to an exact decimal text ("123.45", "1e-4940").
long double NearestExtended(const std::string& decimal);
// The float nearest to x (24 bits, single range, subnormals); Overflow when
// it would round to infinity.
Outcome<float> Narrow(long double x);

// --- The calculation. ---
Outcome<long double> ModelStrToFloat(std::string_view text, char separator);
Outcome<float> ModelFieldValue(std::string_view text, char separator);

// The arcsine correctly rounded. InvalidOp for |x| > 1, where the core's
// square root fails.
Outcome<long double> ModelArcSin(long double x);
// How many units in the last place (of the format's value nearest the
// truth) y lies from the true arcsine of x, or from an exact decimal.
long double UlpsFromArcSin(long double x, long double y);
long double UlpsFromDecimal(long double y, const std::string& decimal);

bool ModelWidthFitsBore(float od, float wt, float width);
Outcome<float> ModelSpecimenArea(float od, float wt, float length, float width);
Outcome<float> ModelCorrosionRate(float earlier, float later, float area, float period);

// The rate field's text for a panel's nine texts (OD, WT, Long, Width, the
// three weighings, the two periods), as a command forms it, or the error it
// raises; "" when the width does not fit the bore.
Outcome<std::string> ModelRateField(const std::array<std::string, 9>& texts, char separator);

// --- Number to text. ---
// |x| rounded to `count` significant decimal digits, exactly, ties to even:
// |x| ~ 0.digits * 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits RoundToDigits(long double x, int count);

// The writer's rule: 18 digits (exact, ties to even), then cut to 15 by the
// 16th digit (5 or more raises the 15th), trailing zeros dropped.
DecimalDigits WriterDigits(long double x);
// The text of the general format with 15 significant digits.
std::string ModelFloatToStr(long double x, char separator);
// Round(x * 100) as the core rounds: ties to even, InvalidOp beyond int64.
Outcome<std::int64_t> ModelRoundHundredfold(long double x);
Outcome<std::int64_t> ModelRound(long double x);
Outcome<std::string> ModelRateText(long double x, char separator);

// The bits of a value, for messages: hexadecimal float.
std::string Hex(long double x);
std::string Hex(float x);

template <class T>
bool operator==(const Outcome<T>& a, const Outcome<T>& b) {
    if (a.fault != b.fault) return false;
    if (a.fault != Fault::None) return true;
    if constexpr (std::is_floating_point_v<T>) {
        // Bit for bit: the sign of a zero counts.
        return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
    } else {
        return a.value == b.value;
    }
}

} // namespace proof
