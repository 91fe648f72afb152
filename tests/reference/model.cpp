// SPDX-License-Identifier: MIT
#include "model.h"

#include "grammar.h"
#include "mpfr_holders.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace proof {
namespace {

// The x87 extended format as MPFR sees it (x = 0.1b... * 2^e): the largest
// value is just below 2^16384, the smallest subnormal 2^-16445 = 0.1 * 2^-16444.
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;
constexpr mpfr_prec_t kExtendedBits = 64;
// Single precision: largest just below 2^128, smallest subnormal 2^-149.
constexpr mpfr_exp_t kSingleEmin = -148;
constexpr mpfr_exp_t kSingleEmax = 128;
constexpr mpfr_prec_t kSingleBits = 24;

// The range is MPFR state that stays in force after the call. Functions here therefore set the
// range they need before they build operands, instead of relying on what an earlier call left.
void UseRange(mpfr_exp_t emin, mpfr_exp_t emax) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}
void UseExtendedRange() { UseRange(kExtendedEmin, kExtendedEmax); }

// A precision in bits, apart from a value.
struct Bits {
    // The wrapper keeps the two constructors of Number apart: Number(Bits{256}) asks for 256 bits
    // of precision, while a bare 256 would be taken as the value 256.
    mpfr_prec_t count;
};

class Number : public Real {
public:
    explicit Number(Bits bits = {kExtendedBits}) : Real(bits.count) {}
    explicit Number(long double x) : Number() { mpfr_set_ld(*this, x, MPFR_RNDN); } // exact
};

// Finishes an MPFR operation in the extended format: the subnormal rounding,
// then the value (exactly representable now) as a long double.
long double Finish(Number& z, int ternary) {
    // The ternary value records which way the operation rounded, so a subnormal result comes out
    // as if rounded once from the exact one.
    mpfr_subnormalize(z, ternary, MPFR_RNDN);
    return mpfr_get_ld(z, MPFR_RNDN);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// One arithmetic step as the extended format does it: the exact result of a and b rounded once, to
// nearest with ties to even. Overflow comes back as an infinity, which callers test for.
long double Step(Binary op, long double a, long double b) {
    UseExtendedRange();
    Number x(a), y(b), z;
    return Finish(z, op(z, x, y, MPFR_RNDN));
}

} // namespace

const char* FaultName(Fault fault) {
    switch (fault) {
    case Fault::None: return "no error";
    case Fault::ConvertError: return "EConvertError";
    case Fault::ZeroDivide: return "EZeroDivide";
    case Fault::InvalidOp: return "EInvalidOp";
    case Fault::Overflow: return "EOverflow";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

long double Add(long double a, long double b) { return Step(mpfr_add, a, b); }
long double Sub(long double a, long double b) { return Step(mpfr_sub, a, b); }
long double Mul(long double a, long double b) { return Step(mpfr_mul, a, b); }
long double Div(long double a, long double b) { return Step(mpfr_div, a, b); }

long double SqrtStep(long double x) {
    UseExtendedRange();
    Number v(x), z;
    return Finish(z, mpfr_sqrt(z, v, MPFR_RNDN));
}

// From 10^4933 on the result is an infinity, since the range ends just below 2^16384, about 1.19 *
// 10^4932.
long double PowerOfTenStep(unsigned n) {
    UseExtendedRange();
    Number z;
    return Finish(z, mpfr_ui_pow_ui(z, 10, n, MPFR_RNDN));
}

long double NextUp(long double x) {
    UseExtendedRange();
    Number v(x);
    mpfr_nextabove(v);
    return mpfr_get_ld(v, MPFR_RNDN);
}

long double NextDown(long double x) {
    UseExtendedRange();
    Number v(x);
    mpfr_nextbelow(v);
    return mpfr_get_ld(v, MPFR_RNDN);
}

// Rounds the whole decimal once, unlike ModelStrToFloat, which rounds at each digit and at the
// scaling.
long double NearestExtended(const std::string& decimal) {
    UseExtendedRange();
    Number z;
    return Finish(z, mpfr_strtofr(z, decimal.c_str(), nullptr, 10, MPFR_RNDN));
}

Outcome<float> Narrow(long double x) {
    UseExtendedRange();
    Number wide(x), narrow(Bits{kSingleBits});
    // Round to 24 bits first, then bring the exponent into the single range:
    // MPFR's operands must lie in the range in force, and the ternary value
    // carried through keeps the subnormal rounding from rounding twice.
    int ternary = mpfr_set(narrow, wide, MPFR_RNDN);
    UseRange(kSingleEmin, kSingleEmax);
    ternary = mpfr_check_range(narrow, ternary, MPFR_RNDN);
    mpfr_subnormalize(narrow, ternary, MPFR_RNDN);
    // Overflow is judged after rounding: 2^128 - 2^103 lies halfway between the largest single and
    // 2^128, goes to the even neighbour 2^128 and so becomes an infinity.
    const bool overflow = mpfr_inf_p(narrow) != 0;
    const float value = mpfr_get_flt(narrow, MPFR_RNDN);
    UseExtendedRange();
    if (overflow) return {Fault::Overflow, 0.0f};
    return {Fault::None, value};
}

// Reads the digits as one integer and then scales it by a power of ten. "1.25E3" gathers 125, the
// scale is 3 - 2 = 1, and 125 * 10 gives 1250. The rounding of each step is part of the result, so
// steps must not be merged or reordered.
Outcome<long double> ModelStrToFloat(std::string_view text, char separator) {
    const auto parts = RecogniseNumber(text, separator);
    if (!parts) return {Fault::ConvertError, 0};

    // The digits gathered as one integer, each step rounded.
    long double value = 0;
    for (const char digit : parts->integerDigits + parts->fractionDigits) {
        value = Mul(value, 10);
        value = Add(value, digit - '0');
        // Too many digits are a fault at once, even if a negative exponent would have brought the
        // value back into range.
        if (std::isinf(value)) return {Fault::ConvertError, 0};
    }
    bool allTaken = false;
    // At most 4999, because digits are taken only while the value is below 500: 499 followed by 9.
    long long scale = TakeExponent(parts->exponentDigits, allTaken);
    if (parts->exponentNegative) scale = -scale;
    scale -= static_cast<long long>(parts->fractionDigits.size());

    // Zero skips the scaling, since zero times an infinite power of ten would be a NaN. "0E4999"
    // thus reads as 0.
    if (value != 0 && scale > 0) {
        value = Mul(value, PowerOfTenStep(static_cast<unsigned>(std::min(scale, 5000LL))));
        if (std::isinf(value)) return {Fault::ConvertError, 0};
    }
    // Divided in steps of at most the largest finite power of ten.
    constexpr long long kLargestStep = std::numeric_limits<long double>::max_exponent10;
    // A scale of -5000 divides by 10^4932 and then by 10^68; 10^5000 in one step would be an
    // infinity. The loop also ends when the value has underflowed to zero, so a tiny number reads
    // as zero without a fault.
    while (value != 0 && scale < 0) {
        const long long step = std::min(-scale, kLargestStep);
        value = Div(value, PowerOfTenStep(static_cast<unsigned>(step)));
        scale += step;
    }
    return {Fault::None, parts->negative ? -value : value};
}

// Two faults are possible here: text that cannot be read gives ConvertError, while a readable
// number too large for a single, such as "1E39", gives Overflow from Narrow.
Outcome<float> ModelFieldValue(std::string_view text, char separator) {
    const auto read = ModelStrToFloat(text, separator);
    if (read.fault != Fault::None) return {read.fault, 0};
    return Narrow(read.value);
}

namespace {

// A float widened to the extended format (exact).
long double Wide(float x) { return static_cast<long double>(x); }

// a / b with the faults of the checked division.
Outcome<long double> Divide(long double a, long double b) {
    // The divisor is tested first, so 0 / 0 is InvalidOp and any other division by zero is
    // ZeroDivide; neither reaches MPFR.
    if (b == 0) return {a == 0 ? Fault::InvalidOp : Fault::ZeroDivide, 0};
    const long double q = Div(a, b);
    if (std::isinf(q)) return {Fault::Overflow, 0};
    return {Fault::None, q};
}

Outcome<long double> Sqrt(long double x) {
    if (x < 0) return {Fault::InvalidOp, 0};
    return {Fault::None, SqrtStep(x)};
}

} // namespace

Outcome<long double> ModelArcSin(long double x) {
    if (x > 1 || x < -1) return {Fault::InvalidOp, 0};
    UseExtendedRange();
    Number v(x), angle;
    return {Fault::None, Finish(angle, mpfr_asin(angle, v, MPFR_RNDN))};
}

namespace {

// (y - exact) in units in the last place of the extended value nearest exact.
long double UlpsFrom(long double y, Number& exact) {
    const long double nearest = mpfr_get_ld(exact, MPFR_RNDN);
    const long double magnitude = std::fabs(nearest);
    // Below the smallest normal value the spacing is constant at 2^-16445. Elsewhere it is the gap
    // to the next larger magnitude, so at a power of two the wider gap above it counts.
    const long double ulp = magnitude < 0x1p-16382L ? 0x1p-16445L : NextUp(magnitude) - magnitude;
    // The subtraction keeps 256 bits because y and exact agree in nearly all leading bits, and
    // what is left after they cancel is the answer. It is positive when y lies above exact.
    Number mine(y), difference(Bits{256});
    mpfr_sub(difference, mine, exact, MPFR_RNDN);
    return mpfr_get_ld(difference, MPFR_RNDN) / ulp;
}

} // namespace

long double UlpsFromArcSin(long double x, long double y) {
    UseExtendedRange();
    Number v(x), exact(Bits{256});
    mpfr_asin(exact, v, MPFR_RNDN);
    return UlpsFrom(y, exact);
}

long double UlpsFromDecimal(long double y, const std::string& decimal) {
    UseExtendedRange();
    Number exact(Bits{256});
    mpfr_strtofr(exact, decimal.c_str(), nullptr, 10, MPFR_RNDN);
    return UlpsFrom(y, exact);
}

// Equality passes: the width may equal the inner diameter, in which case the second quotient in
// ModelSpecimenArea is exactly 1 and its arcsine is still defined.
bool ModelWidthFitsBore(float od, float wt, float width) {
    return Sub(Wide(od), Mul(2, Wide(wt))) >= Wide(width);
}

// With OD 30, WT 2.5, Long 10 and Width 24, id is 25. The arcsine terms are about 278.19 and
// 321.75, the roots 18 and 7 add 110, and the last term adds 120: about 829.94 in all. Each
// operation rounds to 64 bits, so regrouping the products or sums can change the last bits.
Outcome<float> ModelSpecimenArea(float OD, float WT, float Long, float Width) {
    const long double od = Wide(OD), wt = Wide(WT), length = Wide(Long), width = Wide(Width);
// Declares var in the function's own scope and leaves the function at the first fault. The order
// of the uses below therefore decides which fault is reported when several would occur.
#define PROOF_TRY(var, expr)                                       \
    const auto var = (expr);                                       \
    if (var.fault != Fault::None) return {var.fault, 0.0f};

    PROOF_TRY(q1, Divide(width, od));
    PROOF_TRY(a1, ModelArcSin(q1.value));
    long double t = Mul(Mul(a1.value, od), length);
    const long double id = Sub(od, Mul(2, wt));
    PROOF_TRY(q2, Divide(width, id));
    PROOF_TRY(a2, ModelArcSin(q2.value));
    t = Add(t, Mul(Mul(a2.value, id), length));
    PROOF_TRY(h, Sqrt(Sub(Mul(od, od), Mul(width, width))));
    PROOF_TRY(l, Sqrt(Sub(Mul(id, id), Mul(width, width))));
    t = Add(t, Mul(Sub(h.value, l.value), length));
    t = Add(t, Mul(Mul(wt, width), 2));
#undef PROOF_TRY
    return Narrow(t);
}

// With 10 and 9, an area of 1000000 and a period of 2, lost is 1, exposure is 1 * 2 and the rate
// is 0.5. A zero exposure gives ZeroDivide, or InvalidOp when nothing was lost either.
Outcome<float> ModelCorrosionRate(float earlier, float later, float area, float period) {
    const long double lost = Sub(Wide(earlier), Wide(later));
    long double exposure = Div(Wide(area), 1000000);
    exposure = Mul(exposure, Wide(period));
    const auto rate = Divide(lost, exposure);
    if (rate.fault != Fault::None) return {rate.fault, 0.0f};
    return Narrow(rate.value);
}

// The order of reading and computing is part of the model, because the first fault met is the one
// returned. Texts 0 to 3 are OD, WT, Long and Width; 4 to 6 are the three successive values whose
// differences are taken, and 7 and 8 are the periods between them.
Outcome<std::string> ModelRateField(const std::array<std::string, 9>& texts, char separator) {
    std::array<float, 9> v{};
    const auto read = [&](std::size_t i) {
        const auto value = ModelFieldValue(texts[i], separator);
        v[i] = value.value;
        return value.fault;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        if (const Fault f = read(i); f != Fault::None) return {f, {}};
    }
    // This comes before the other five texts are read, so a width that does not fit gives an empty
    // result without a fault, even if a later text is malformed.
    if (!ModelWidthFitsBore(v[0], v[1], v[3])) return {Fault::None, ""};
    const auto area = ModelSpecimenArea(v[0], v[1], v[2], v[3]);
    if (area.fault != Fault::None) return {area.fault, {}};
    for (std::size_t i = 4; i < 9; ++i) {
        if (const Fault f = read(i); f != Fault::None) return {f, {}};
    }
    const auto rate1 = ModelCorrosionRate(v[4], v[5], area.value, v[7]);
    if (rate1.fault != Fault::None) return {rate1.fault, {}};
    // v[5] closes the first interval and opens the second. Both rates are computed before either
    // is turned into text, so a fault in the second rate comes ahead of a formatting fault in the
    // first.
    const auto rate2 = ModelCorrosionRate(v[5], v[6], area.value, v[8]);
    if (rate2.fault != Fault::None) return {rate2.fault, {}};
    const auto text1 = ModelRateText(Wide(rate1.value), separator);
    if (text1.fault != Fault::None) return text1;
    const auto text2 = ModelRateText(Wide(rate2.value), separator);
    if (text2.fault != Fault::None) return text2;
    return {Fault::None, text1.value + "/" + text2.value};
}

namespace {

// Compares num with den * 10^power, exactly.
int CompareScaled(mpz_ptr num, mpz_ptr den, long power) {
    // The power of ten multiplies whichever side keeps both numbers whole, so nothing is divided
    // or rounded.
    Integer scale, a, b;
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0) {
        mpz_set(a, num);
        mpz_mul(b, den, scale);
    } else {
        mpz_mul(a, num, scale);
        mpz_set(b, den);
    }
    return mpz_cmp(a, b);
}

std::string DecimalOf(mpz_ptr n) {
    // Room for a sign and the terminating null. mpz_sizeinbase may also be one digit too large, so
    // the text is cut at the null actually written.
    std::string text(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, n);
    text.resize(text.find('\0'));
    return text;
}

} // namespace

// Works on an exact fraction, so the only rounding is the one to count digits. The result stands
// for 0.digits * 10^exponent. x must be finite and nonzero: for zero the search for the decimal
// exponent would not end.
DecimalDigits RoundToDigits(long double x, int count) {
    UseExtendedRange();
    Number v(x);
    mpfr_abs(v, v, MPFR_RNDN);
    // |x| = num / den exactly.
    Integer num, den(1);
    // Gives |x| = num * 2^e with an integer num; the power of two then goes to the numerator or
    // the denominator, depending on its sign.
    const mpfr_exp_t e = mpfr_get_z_2exp(num, v);
    if (e >= 0) {
        mpz_mul_2exp(num, num, static_cast<mp_bitcnt_t>(e));
    } else {
        mpz_mul_2exp(den, den, static_cast<mp_bitcnt_t>(-e));
    }
    // The decimal exponent E: 10^(E-1) <= |x| < 10^E.
    long exponent = static_cast<long>(mpz_sizeinbase(num, 10)) - static_cast<long>(mpz_sizeinbase(den, 10));
    while (CompareScaled(num, den, exponent) >= 0) ++exponent;
    while (CompareScaled(num, den, exponent - 1) < 0) --exponent;

    // q = |x| * 10^(count - E), rounded to an integer, ties to even.
    const long shift = count - exponent;
    Integer scale, q, r;
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
    if (shift >= 0) {
        mpz_mul(num, num, scale);
    } else {
        mpz_mul(den, den, scale);
    }
    mpz_tdiv_qr(q, r, num, den);
    // Twice the remainder against the denominator tells whether the part cut off is below, at or
    // above one half.
    mpz_mul_2exp(r, r, 1);
    const int half = mpz_cmp(r, den);
    if (half > 0 || (half == 0 && mpz_odd_p(static_cast<mpz_ptr>(q)))) mpz_add_ui(q, q, 1);

    DecimalDigits result{DecimalOf(q), static_cast<int>(exponent)};
    // For 999.6 and three digits, q rounds to 1000 with exponent 3; dropping a zero and raising
    // the exponent gives 100 with exponent 4.
    if (static_cast<int>(result.digits.size()) > count) { // 99..9 carried to 100..0
        result.digits.pop_back();
        ++result.exponent;
    }
    return result;
}

// Rounds twice on purpose of the result: to 18 digits with ties to even, then to 15 by looking at
// the sixteenth digit alone. Fifteen digits followed by 4996 first become 500 at the end and then
// round up, where a single rounding would go down.
DecimalDigits WriterDigits(long double x) {
    DecimalDigits d = RoundToDigits(x, 18);
    const bool up = d.digits[15] >= '5';
    d.digits.resize(15);
    if (up) {
        // Adding one to the digits as an integer lets a carry run through any nines.
        Integer n;
        mpz_set_str(n, d.digits.c_str(), 10);
        mpz_add_ui(n, n, 1);
        d.digits = DecimalOf(n);
        if (d.digits.size() > 15) { // 999999999999999 + 1
            d.digits = "1";
            ++d.exponent;
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string ModelFloatToStr(long double x, char separator) {
    // Zero and everything below the smallest normal extended value: "0".
    if (x == 0 || std::fabs(x) < 0x1p-16382L) return "0";
    // 1234.5 gives digits 12345 and exponent 4, so the separator falls after the fourth digit.
    const DecimalDigits d = WriterDigits(x);
    const int e = d.exponent;
    const int count = static_cast<int>(d.digits.size());
    std::string text = x < 0 ? "-" : "";
    // Exponents -3 to 15 are written out in full: 0.000123 has exponent -3 and stays as it is,
    // while 0.0000123 becomes 1.23E-5 and 10^15, with exponent 16, becomes 1E15.
    if (e >= -3 && e <= 15) {
        std::string integerPart, fraction;
        if (e >= 1) {
            integerPart = d.digits.substr(0, static_cast<std::size_t>(std::min(e, count)));
            // Puts back the trailing zeros WriterDigits removed: 1200 arrives as 12 with exponent
            // 4.
            integerPart.resize(static_cast<std::size_t>(e), '0');
            if (count > e) fraction = d.digits.substr(static_cast<std::size_t>(e));
        } else {
            integerPart = "0";
            fraction = std::string(static_cast<std::size_t>(-e), '0') + d.digits;
        }
        text += integerPart;
        if (!fraction.empty()) text += separator + fraction;
    } else {
        text += d.digits[0];
        if (count > 1) text += separator + d.digits.substr(1);
        text += 'E';
        // One less than e, because here one digit stands before the separator rather than none.
        text += std::to_string(e - 1);
    }
    return text;
}

Outcome<std::int64_t> ModelRound(long double x) {
    if (std::isinf(x)) return {Fault::InvalidOp, 0}; // a hundredfold past the extended range
    UseExtendedRange();
    Number v(x), r;
    mpfr_rint(r, v, MPFR_RNDN); // ties to even
    Integer k, lowest, highest;
    mpfr_get_z(k, r, MPFR_RNDN);
    mpz_set_si(lowest, INT64_MIN);
    mpz_set_si(highest, INT64_MAX);
    // The bounds are compared as integers after rounding, so -2^63 is accepted and 2^63 is
    // refused.
    if (mpz_cmp(k, lowest) < 0 || mpz_cmp(k, highest) > 0) return {Fault::InvalidOp, 0};
    return {Fault::None, static_cast<std::int64_t>(mpz_get_si(k))};
}

// The product is itself rounded to 64 bits before the rounding to an integer.
Outcome<std::int64_t> ModelRoundHundredfold(long double x) { return ModelRound(Mul(x, 100)); }

// 0.125 becomes 12.5, the tie goes to 12, and the text is 0.12; 0.375 becomes 37.5 and gives 0.38.
Outcome<std::string> ModelRateText(long double x, char separator) {
    const auto k = ModelRoundHundredfold(x);
    if (k.fault != Fault::None) return {k.fault, {}};
    // A quotient such as 12 / 100 is not exact in binary; the 15 digits kept by ModelFloatToStr
    // bring back 0.12.
    const long double hundredths = Div(static_cast<long double>(k.value), 100);
    return {Fault::None, ModelFloatToStr(hundredths, separator)};
}

// Hexadecimal shows the value exactly, so neighbouring values that look alike in decimal can be
// told apart.
std::string Hex(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

std::string Hex(float x) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(x));
    return text;
}

} // namespace proof
