// SPDX-License-Identifier: MIT
// MPFR and GMP numbers that free themselves, for the references.
#pragma once

#include <gmp.h>
#include <mpfr.h>

namespace proof {

// An MPFR number of a given precision; a copy keeps the precision and the value.
class Real {
public:
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
    Real(const Real& other) : Real(mpfr_get_prec(other.value_)) { mpfr_set(value_, other.value_, MPFR_RNDN); }
    Real& operator=(const Real& other) {
        mpfr_set_prec(value_, mpfr_get_prec(other.value_));
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    ~Real() { mpfr_clear(value_); }
    operator mpfr_ptr() { return value_; }
    operator mpfr_srcptr() const { return value_; }

private:
    mpfr_t value_;
};

class Integer {
public:
    Integer() { mpz_init(value_); }
    explicit Integer(unsigned long x) { mpz_init_set_ui(value_, x); }
    ~Integer() { mpz_clear(value_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    operator mpz_ptr() { return value_; }

private:
    mpz_t value_;
};

} // namespace proof
