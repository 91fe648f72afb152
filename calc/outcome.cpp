// SPDX-License-Identifier: MIT
#include "calc/outcome.h"

#include "calc/errors.h"
#include "calc/fpenv.h"
#include "calc/messages.h"

#include <new>

namespace calc {
namespace {

// The failure that the caught error is, most particular kind first.
Failure Classify(Ending& ending) {
    // Rethrows the exception now being handled so the handlers can sort it by type; if none were
    // being handled, this throw would end the program. The message goes out through the reference,
    // the kind through the return value.
    try {
        throw;
    } catch (const EConvertError& error) {
        ending.message = error.what();
        return Failure::ConvertError;
    } catch (const EZeroDivide& error) {
        ending.message = error.what();
        return Failure::ZeroDivide;
    } catch (const EInvalidOp& error) {
        ending.message = error.what();
        return Failure::InvalidOp;
    } catch (const EOverflow& error) {
        ending.message = error.what();
        return Failure::Overflow;
    } catch (const ECalcError& error) {
        ending.message = error.what();
        return Failure::CalcError;
    } catch (const std::bad_alloc&) {
        // A literal rather than what(), whose wording varies by library. This handler must stay
        // above std::exception, the base of bad_alloc.
        ending.message = "Out of memory";
        return Failure::OutOfMemory;
    } catch (const std::exception& error) {
        ending.message = error.what();
        return Failure::Other;
    } catch (...) {
        ending.message = "Unknown error";
        return Failure::Other;
    }
}

} // namespace

std::string Ending::BoxText() const { return ErrorBoxText(message); }

Ending CaughtError() noexcept {
    ResetFloatEnvironment();
    Ending ending;
    ending.outcome = Outcome::Failed;
    // Taken before Classify, so the caller gets the original error even if copying its text
    // throws.
    ending.exception = std::current_exception();
    try {
        // An exception thrown inside one of Classify's handlers skips its sibling handlers and
        // lands in the catch below.
        ending.failure = Classify(ending);
    } catch (...) {
        // Copying the message failed for want of memory; this text needs none.
        ending.failure = Failure::OutOfMemory;
        ending.message = "Out of memory";
    }
    return ending;
}

} // namespace calc
