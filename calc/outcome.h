// SPDX-License-Identifier: MIT
// How a command ends, and the one policy for an error that escapes it: the
// window, the command-line tool and the tests all run commands through
// RunCommand, so each of them only has to show what it gives back.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace calc {

// How a command ended.
enum class Outcome {
    Completed, // ran to its end
    Refused,   // stopped after showing a message about the input
    Failed,    // an error left it (only RunCommand reports this)
};

// Which error ended a failed command.
enum class Failure : unsigned char {
    None,         // the command did not fail
    ConvertError, // EConvertError: a field's text is not a number
    ZeroDivide,   // EZeroDivide
    InvalidOp,    // EInvalidOp
    Overflow,     // EOverflow
    CalcError,    // another error of the calculation (an ECalcError of no kind above)
    OutOfMemory,  // std::bad_alloc
    Other,        // anything else: not the calculation's, a fault of the caller or the machine
};

// True for the errors that the calculation itself raises; the others are
// faults of whatever ran the command (memory, a failed write of its own).
constexpr bool IsCalculationError(Failure failure) {
    return failure >= Failure::ConvertError && failure <= Failure::CalcError;
}

struct Ending {
    Outcome outcome = Outcome::Completed;
    Failure failure = Failure::None;
    // The error's own message, whole, when the command failed: "Floating
    // point division by zero", "Out of memory", "Unknown error" for an
    // exception that carries no text.
    std::string message;
    // The error itself, for a caller that has its own way with errors that
    // are not the calculation's.
    std::exception_ptr exception;

    // The error box's text: the message with its full stop by the box's rule
    // (ErrorBoxText). Shortening a giant text is the box's business.
    std::string BoxText() const;
};

// Call only inside a catch block: the caught error as a failed Ending. The
// floating-point environment is reset first, so no pending fault or changed
// mode is left for the next command. Lets nothing escape.
Ending CaughtError() noexcept;

// Runs a command (anything callable that returns an Outcome or nothing) and
// tells how it ended. Lets nothing escape; after a failure the floating-point
// environment is as at start-up. Whatever the command wrote before it failed
// keeps its new value: nothing is rolled back.
template <class Command>
Ending RunCommand(Command&& command) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Command>>) {
            std::invoke(std::forward<Command>(command));
            return Ending{};
        } else {
            Ending ending;
            ending.outcome = std::invoke(std::forward<Command>(command));
            return ending;
        }
    } catch (...) {
        return CaughtError();
    }
}

} // namespace calc
