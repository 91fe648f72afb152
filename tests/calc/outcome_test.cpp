// SPDX-License-Identifier: MIT
// The one policy for an error that escapes a command: how each ending is
// reported, the error box's text, and the floating-point environment left
// as at start-up.
#include "calc/outcome.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using calc::Failure;
using calc::Outcome;

// RunCommand takes commands that return nothing as well as commands that return an Outcome. A void
// command that returns normally counts as Completed, while a returned Outcome is handed on as it
// is, so a refusal is no failure.
TEST(RunCommand, PassesOnHowACommandThatDidNotFailEnded) {
    // Counts the calls, to show that the command is run exactly once.
    int runs = 0;
    const calc::Ending completed = calc::RunCommand([&] { ++runs; });
    EXPECT_EQ(completed.outcome, Outcome::Completed);
    EXPECT_EQ(completed.failure, Failure::None);
    EXPECT_EQ(completed.message, "");
    EXPECT_EQ(completed.exception, nullptr);
    EXPECT_EQ(runs, 1);

    EXPECT_EQ(calc::RunCommand([] { return Outcome::Refused; }).outcome, Outcome::Refused);
    EXPECT_EQ(calc::RunCommand([] { return Outcome::Completed; }).outcome, Outcome::Completed);
}

// Each row throws one error and checks both the kind it is filed under and its two texts: the bare
// message and the box's version, which follows the full-stop rule of ErrorBoxText.
TEST(RunCommand, NamesEveryErrorAndGivesTheBoxItsText) {
    struct Case {
        const char* what;
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<void()> command;
        Failure failure;
        // True for conversion and arithmetic errors, false for memory, other standard exceptions
        // and thrown values of any other type.
        bool calculation;
        std::string message;
        std::string boxText;
    };
    // Two rows expect fixed texts: a thrown int has no what() to ask, and the what() of
    // std::bad_alloc differs between libraries. In the row for "1." the stop sits inside the
    // quotes, so the message still ends in a letter and the box adds its own.
    const Case cases[] = {
        {"conversion", [] { throw calc::EConvertError("abc"); }, Failure::ConvertError, true,
         "'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"a text ending in a full stop", [] { throw calc::EConvertError("1."); }, Failure::ConvertError, true,
         "'1.' is not a valid floating point value", "'1.' is not a valid floating point value."},
        {"division by zero", [] { throw calc::EZeroDivide(); }, Failure::ZeroDivide, true,
         "Floating point division by zero", "Floating point division by zero."},
        {"invalid operation", [] { throw calc::EInvalidOp(); }, Failure::InvalidOp, true,
         "Invalid floating point operation", "Invalid floating point operation."},
        {"overflow", [] { throw calc::EOverflow(); }, Failure::Overflow, true, "Floating point overflow",
         "Floating point overflow."},
        {"another arithmetic fault", [] { throw calc::EMathError("Floating point underflow"); }, Failure::CalcError,
         true, "Floating point underflow", "Floating point underflow."},
        {"out of memory", [] { throw std::bad_alloc(); }, Failure::OutOfMemory, false, "Out of memory",
         "Out of memory."},
        {"ends in a blank", [] { throw std::runtime_error("x "); }, Failure::Other, false, "x ", "x "},
        {"ends in a Chinese character", [] { throw std::runtime_error("错误"); }, Failure::Other, false, "错误",
         "错误."},
        {"empty", [] { throw std::runtime_error(""); }, Failure::Other, false, "", ""},
        {"not a std::exception", [] { throw 42; }, Failure::Other, false, "Unknown error", "Unknown error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const calc::Ending ending = calc::RunCommand(c.command);
        EXPECT_EQ(ending.outcome, Outcome::Failed);
        EXPECT_EQ(ending.failure, c.failure);
        EXPECT_EQ(calc::IsCalculationError(ending.failure), c.calculation);
        EXPECT_EQ(ending.message, c.message);
        EXPECT_EQ(ending.BoxText(), c.boxText);
        // Even the thrown int is kept, since an exception_ptr can hold an object of any type.
        EXPECT_NE(ending.exception, nullptr);
    }
}

// A caller with its own way with errors that are not the calculation's gets
// the very error back.
TEST(RunCommand, KeepsTheErrorForTheCaller) {
    // A type local to this test, which RunCommand cannot know by name. Getting it back shows that
    // the original exception is kept, not a copy cut down to std::runtime_error.
    struct OwnError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    const calc::Ending ending = calc::RunCommand([] { throw OwnError("write failed"); });
    // Must stop the test here, because rethrowing a null exception_ptr is undefined behaviour.
    ASSERT_NE(ending.exception, nullptr);
    EXPECT_THROW(std::rethrow_exception(ending.exception), OwnError);
}

// The tool quotes a pasted text whole; shortening is a box's business.
TEST(RunCommand, KeepsAGiantTextWhole) {
    // Parentheses are needed: they select the count-and-character constructor, while braces would
    // ask for a list of characters.
    const std::string text(1'000'000, '7');
    const calc::Ending ending = calc::RunCommand([&] { throw calc::EConvertError(text + "x"); });
    EXPECT_EQ(ending.failure, Failure::ConvertError);
    EXPECT_EQ(ending.BoxText(), "'" + text + "x' is not a valid floating point value.");
}

// WebAssembly has neither exception flags nor rounding modes to disturb.
#if defined(FE_DIVBYZERO) && defined(FE_INVALID) && defined(FE_OVERFLOW) && defined(FE_UPWARD)
TEST(RunCommand, AFailureLeavesTheFloatingPointEnvironmentAsAtStartUp) {
    // What a fault deep in a calculation might leave behind.
    const auto disturbAndThrow = [](auto error) {
        // Captures the error by copy, because the parameter is gone by the time the returned
        // command runs. The generic parameter keeps the exact type, so the throw is not sliced to
        // a base.
        return [error] {
            // The flags and the rounding mode are changed inside the command, just before the
            // throw, so that cleaning up beforehand would not be enough to pass.
            std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
            std::fesetround(FE_UPWARD);
            throw error;
        };
    };
    // One arithmetic error, one conversion error and one foreign exception: the reset must not
    // depend on the kind of failure.
    const std::function<void()> commands[] = {
        disturbAndThrow(calc::EZeroDivide()),
        disturbAndThrow(calc::EConvertError("abc")),
        disturbAndThrow(std::runtime_error("other")),
    };
    for (const auto& command : commands) {
        const calc::Ending ending = calc::RunCommand(command);
        // The message is streamed here because the trace below is not yet in place.
        ASSERT_EQ(ending.outcome, Outcome::Failed) << ending.message;
        SCOPED_TRACE(ending.message);
        // A mode left at FE_UPWARD would also change the rounding in tests that run later in the
        // same process.
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        // Tests every flag, not just the three raised, since raising overflow may set FE_INEXACT
        // as well.
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    }
}
#endif

} // namespace
