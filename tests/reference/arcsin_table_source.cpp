// SPDX-License-Identifier: MIT
#include "arcsin_table_source.h"

#include "mpfr_holders.h"

#include <cstdio>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace proof {
namespace {

static_assert(ULONG_MAX == 0xffffffffffffffffULL, "GMP's words must have 64 bits");

// The layout the arcsine's fast stage reads (calc/arcsin.cpp); changing one
// of these means changing that code too.
constexpr int kRowBits = 8;                 // rows of width 2^-8 in z
constexpr int kRowCount = 64;               // 0 <= z < 1/4
constexpr int kDegree = 11;                 // b[0] .. b[10]
constexpr int kHeadTerms = 5;               // b[0..4] in two words at 2^-127
constexpr int kHeadScale = 127;
constexpr int kFractionWords = 16;          // pi/2 to 1024 bits for the precise stage
constexpr mpfr_prec_t kWorkingBits = 1024;  // far beyond the 2^-127 the table keeps

// A number at the working precision.
class Number : public proof::Real {
public:
    Number() : proof::Real(kWorkingBits) {}
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "arcsin table: %s\n", what);
    std::abort();
}

// The 64-bit words of floor(x * 2^scale), most significant first, `words` of them.
std::vector<unsigned long long> Words(mpfr_srcptr x, long scale, int words) {
    Number scaled;
    mpfr_mul_2si(scaled, x, scale, MPFR_RNDN); // exact
    Integer n, word;
    mpfr_get_z(n, scaled, MPFR_RNDD);
    // Every value the table holds is irrational but b[0] of row 0, which is 1:
    // its floor is certain when the working precision leaves a clear fraction.
    Number fraction;
    mpfr_sub_z(fraction, scaled, n, MPFR_RNDN);
    if (!mpfr_zero_p(fraction) && mpfr_cmp_d(fraction, 0x1p-600) < 0) Fail("a floor too close to call");
    std::vector<unsigned long long> result(static_cast<std::size_t>(words));
    for (int i = words - 1; i >= 0; --i) {
        mpz_fdiv_r_2exp(word, n, 64);
        result[static_cast<std::size_t>(i)] = mpz_get_ui(static_cast<mpz_ptr>(word)); // unsigned long has 64 bits here
        mpz_fdiv_q_2exp(n, n, 64);
    }
    if (mpz_sgn(static_cast<mpz_ptr>(n)) != 0) Fail("a value does not fit its words");
    return result;
}

std::string Hex(unsigned long long word) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", word);
    return text;
}

// S(z) = asin(sqrt z) / sqrt z, z > 0.
Number S(mpfr_srcptr z) {
    Number root, angle;
    mpfr_sqrt(root, z, MPFR_RNDN);
    mpfr_asin(angle, root, MPFR_RNDN);
    mpfr_div(angle, angle, root, MPFR_RNDN);
    return angle;
}

// The Maclaurin coefficients of S: c[n] = (2n)! / (4^n n!^2 (2n + 1)),
// c[n] = c[n-1] (2n - 1)^2 / (2n (2n + 1)).
std::vector<Number> Maclaurin(int count) {
    std::vector<Number> c(static_cast<std::size_t>(count));
    mpfr_set_ui(c[0], 1, MPFR_RNDN);
    for (int n = 1; n < count; ++n) {
        const auto un = static_cast<unsigned long>(n);
        mpfr_mul_ui(c[un], c[un - 1], (2 * un - 1) * (2 * un - 1), MPFR_RNDN);
        mpfr_div_ui(c[un], c[un], 2 * un * (2 * un + 1), MPFR_RNDN);
    }
    return c;
}

// b[k] of row i: the Taylor coefficient of S at z0 = i / 256 times 2^(-8k),
// the sum over n >= k of c[n] C(n, k) z0^(n-k) 2^(-8k). Every term is
// positive; from n = 2k + 8 on each is at most half the one before, so the
// sum stops when a term falls below 2^-900.
Number Coefficient(const std::vector<Number>& c, int row, int k) {
    Number z0, term, binomial, sum;
    mpfr_set_ui(z0, static_cast<unsigned long>(row), MPFR_RNDN);
    mpfr_mul_2si(z0, z0, -kRowBits, MPFR_RNDN);
    mpfr_set_ui(binomial, 1, MPFR_RNDN); // C(n, k) z0^(n-k) at n = k
    mpfr_set_zero(sum, 1);
    for (int n = k;; ++n) {
        if (n >= static_cast<int>(c.size())) Fail("too few Maclaurin coefficients");
        mpfr_mul(term, c[static_cast<std::size_t>(n)], binomial, MPFR_RNDN);
        mpfr_add(sum, sum, term, MPFR_RNDN);
        if (n >= 2 * k + 8 && (mpfr_zero_p(term) || mpfr_cmp_d(term, 0x1p-900) < 0)) break;
        mpfr_mul(binomial, binomial, z0, MPFR_RNDN);
        mpfr_mul_ui(binomial, binomial, static_cast<unsigned long>(n + 1), MPFR_RNDN);
        mpfr_div_ui(binomial, binomial, static_cast<unsigned long>(n + 1 - k), MPFR_RNDN);
    }
    mpfr_mul_2si(sum, sum, -kRowBits * k, MPFR_RNDN);
    return sum;
}

} // namespace

std::string ArcSinTableSource() {
    const std::vector<Number> c = Maclaurin(2000);
    std::vector<std::vector<Number>> b(kRowCount);
    Number omitted, tailMax, value;
    mpfr_set_zero(omitted, 1);
    mpfr_set_zero(tailMax, 1);
    for (int i = 0; i < kRowCount; ++i) {
        auto& row = b[static_cast<std::size_t>(i)];
        Number sum, tail;
        mpfr_set_zero(sum, 1);
        mpfr_set_zero(tail, 1);
        for (int k = 0; k <= kDegree; ++k) {
            row.push_back(Coefficient(c, i, k));
            mpfr_add(sum, sum, row.back(), MPFR_RNDN);
            if (k >= kHeadTerms) mpfr_add(tail, tail, row.back(), MPFR_RNDN);
        }
        // With every term positive, what the polynomial leaves out is largest
        // at u = 1, where the whole series is S at the row's upper end.
        mpfr_set_ui(value, static_cast<unsigned long>(i + 1), MPFR_RNDN);
        mpfr_mul_2si(value, value, -kRowBits, MPFR_RNDN);
        Number left = S(value);
        mpfr_sub(left, left, sum, MPFR_RNDN);
        if (mpfr_sgn(static_cast<mpfr_ptr>(left)) <= 0) Fail("the omitted terms must be positive");
        mpfr_max(omitted, omitted, left, MPFR_RNDN);
        mpfr_max(tailMax, tailMax, tail, MPFR_RNDN);
    }
    // The tail's scale: the largest for which every partial tail sum stays
    // below 2^63, so that no Horner step of the tail overflows a word.
    const long tailScale = 63 - mpfr_get_exp(static_cast<mpfr_ptr>(tailMax)); // tailMax < 2^exp
    mpfr_mul_2si(value, tailMax, tailScale, MPFR_RNDN);
    if (mpfr_cmp_d(value, 0x1p63) >= 0) Fail("tail scale");
    mpfr_mul_2si(omitted, omitted, kHeadScale, MPFR_RNDN);
    mpfr_ceil(omitted, omitted);
    const unsigned long omittedUnits = mpfr_get_ui(omitted, MPFR_RNDU);

    std::string text =
        "// SPDX-License-Identifier: MIT\n"
        "// Generated by arcsin_table_generator from tests/reference/arcsin_table_source.cpp,\n"
        "// which says how every number is computed (with MPFR). Do not edit; regenerate with\n"
        "//   cmake --build build/ci --target arcsin_table_generator\n"
        "//   build/ci/tests/reference/arcsin_table_generator > calc/arcsin_table.h\n"
        "// A proof test fails while this file differs from the generator's output.\n"
        "#pragma once\n\n#include <cstdint>\n\nnamespace calc::detail::arcsin_table {\n\n";
    text += "// S(z) = asin(sqrt z) / sqrt z for 0 <= z < 1/4, in rows of width 2^-" + std::to_string(kRowBits) +
            ": in row i,\n// z = (i + u) 2^-" + std::to_string(kRowBits) + " with 0 <= u < 1 and S(z) = sum of b[k] u^k, k = 0 .. " +
            std::to_string(kDegree) +
            " and beyond:\n// the Taylor series at the row's lower end, its variable scaled to u. Every b[k] is positive.\n";
    text += "inline constexpr int kRowBits = " + std::to_string(kRowBits) + ";\n";
    text += "inline constexpr int kRowCount = " + std::to_string(kRowCount) + ";\n";
    text += "inline constexpr int kDegree = " + std::to_string(kDegree) + ";\n";
    text += "// b[0 .. " + std::to_string(kHeadTerms - 1) + "]: floor(b[k] 2^" + std::to_string(kHeadScale) +
            ") in two words, the high one first.\n";
    text += "inline constexpr int kHeadTerms = " + std::to_string(kHeadTerms) + ";\n";
    text += "inline constexpr int kHeadScale = " + std::to_string(kHeadScale) + ";\n";
    text += "// b[" + std::to_string(kHeadTerms) + " .. " + std::to_string(kDegree) + "]: floor(b[k] 2^" +
            std::to_string(tailScale) + "); every sum of them stays below 2^63.\n";
    text += "inline constexpr int kTailScale = " + std::to_string(tailScale) + ";\n";
    text += "// The terms past b[" + std::to_string(kDegree) + "] add less than this many units of 2^-" +
            std::to_string(kHeadScale) + " in any row\n// (S at the row's upper end less the sum of its b[k]).\n";
    text += "inline constexpr std::uint64_t kOmittedBound = " + std::to_string(omittedUnits) + ";\n\n";
    text += "struct Row {\n    std::uint64_t head[kHeadTerms][2];\n    std::uint64_t tail[kDegree + 1 - kHeadTerms];\n};\n\n";
    text += "alignas(64) inline constexpr Row kRows[kRowCount] = {\n";
    for (int i = 0; i < kRowCount; ++i) {
        const auto& row = b[static_cast<std::size_t>(i)];
        text += "    {{";
        for (int k = 0; k < kHeadTerms; ++k) {
            const auto words = Words(row[static_cast<std::size_t>(k)], kHeadScale, 2);
            text += std::string(k ? ", " : "") + "{" + Hex(words[0]) + ", " + Hex(words[1]) + "}";
        }
        text += "},\n     {";
        for (int k = kHeadTerms; k <= kDegree; ++k) {
            const auto words = Words(row[static_cast<std::size_t>(k)], tailScale, 1);
            text += std::string(k > kHeadTerms ? ", " : "") + Hex(words[0]);
        }
        text += "}},\n";
    }
    text += "};\n\n";

    Number halfPi;
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_mul_2si(halfPi, halfPi, -1, MPFR_RNDN);
    const auto words = Words(halfPi, 64L * kFractionWords, kFractionWords + 1);
    text += "// floor(pi/2 2^" + std::to_string(64 * kFractionWords) + "): the integer word, then " +
            std::to_string(kFractionWords) + " words of fraction, the most significant first.\n";
    text += "inline constexpr int kHalfPiFractionWords = " + std::to_string(kFractionWords) + ";\n";
    text += "inline constexpr std::uint64_t kHalfPi[kHalfPiFractionWords + 1] = {\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += std::string(i % 4 == 0 ? "    " : " ") + Hex(words[i]) + ",";
        if (i % 4 == 3 || i + 1 == words.size()) text += "\n";
    }
    text += "};\n\n} // namespace calc::detail::arcsin_table\n";
    return text;
}

} // namespace proof
