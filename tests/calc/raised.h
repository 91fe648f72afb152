// Which of the calculation's errors a call raises, as a value a table can hold.
#pragma once

#include "calc/errors.h"
#include "calc/fpenv.h"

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

// Runs `call` the way the application object runs a command: an arithmetic
// error resets the floating-point environment before it is reported. The
// error's message goes to `message` when one is given.
template <class Call>
Raised RaisedBy(Call&& call, std::string* message = nullptr) {
    const auto note = [message](const std::exception& error) {
        if (message != nullptr) *message = error.what();
    };
    try {
        call();
        return Raised::Nothing;
    } catch (const calc::EConvertError& error) {
        note(error);
        return Raised::ConvertError;
    } catch (const calc::EMathError& error) {
        note(error);
        calc::ResetFloatEnvironment();
        if (dynamic_cast<const calc::EZeroDivide*>(&error) != nullptr) return Raised::ZeroDivide;
        if (dynamic_cast<const calc::EInvalidOp*>(&error) != nullptr) return Raised::InvalidOp;
        if (dynamic_cast<const calc::EOverflow*>(&error) != nullptr) return Raised::Overflow;
        return Raised::SomethingElse;
    } catch (const std::exception& error) {
        note(error);
        return Raised::SomethingElse;
    }
}

} // namespace calc_test
