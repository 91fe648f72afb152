// SPDX-License-Identifier: MIT
// Which of the calculation's errors a call raises, as a value a table can hold.
#pragma once

#include "calc/outcome.h"

#include <ostream>
#include <string>

namespace calc_test {

enum class Raised { Nothing, ConvertError, ZeroDivide, InvalidOp, Overflow, SomethingElse };

inline std::ostream& operator<<(std::ostream& out, Raised raised) {
    switch (raised) {
    case Raised::Nothing: return out << "nothing";
    case Raised::ConvertError: return out << "EConvertError";
    case Raised::ZeroDivide: return out << "EZeroDivide";
    case Raised::InvalidOp: return out << "EInvalidOp";
    case Raised::Overflow: return out << "EOverflow";
    case Raised::SomethingElse: return out << "an error of no calculation type";
    }
    return out << "?";
}

// Runs `call` as the window runs a command, under calc::RunCommand: an error
// that escapes it resets the floating-point environment before it is
// reported. The error's message goes to `message` when one is given.
template <class Call>
Raised RaisedBy(Call&& call, std::string* message = nullptr) {
    const calc::Ending ending = calc::RunCommand([&call] { call(); });
    if (message != nullptr && ending.outcome == calc::Outcome::Failed) *message = ending.message;
    switch (ending.failure) {
    case calc::Failure::None: return Raised::Nothing;
    case calc::Failure::ConvertError: return Raised::ConvertError;
    case calc::Failure::ZeroDivide: return Raised::ZeroDivide;
    case calc::Failure::InvalidOp: return Raised::InvalidOp;
    case calc::Failure::Overflow: return Raised::Overflow;
    case calc::Failure::CalcError:
    case calc::Failure::OutOfMemory:
    case calc::Failure::Other: return Raised::SomethingElse;
    }
    return Raised::SomethingElse;
}

} // namespace calc_test
