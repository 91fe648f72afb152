// SPDX-License-Identifier: MIT
// The errors a calculation can raise. Each carries the exact English text
// that the error box shows (before the box adds its full stop).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// Base of every error that leaves a command.
class ECalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field's text is not a number in the reader's grammar, or its value
// exceeds the extended range.
class EConvertError : public ECalcError {
public:
    explicit EConvertError(std::string_view text);
};

// An arithmetic fault; after one the floating-point environment is reset.
class EMathError : public ECalcError {
public:
    using ECalcError::ECalcError;
};

// A nonzero value divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

// Zero divided by zero, the square root of a negative value, or a rounding
// to an integer beyond the signed 64-bit range.
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

// A value too large for the single-precision format it is stored in.
class EOverflow : public EMathError {
public:
    EOverflow();
};

} // namespace calc
