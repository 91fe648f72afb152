// SPDX-License-Identifier: MIT
// The module's entry points, called from the page (page.js).
#include "Form1.h"

#include "calc/fpenv.h"

#include <emscripten.h>

extern "C" {

// Runs the handler that a click names with the decimal separator in force
// (its character code); 0 for a name that no command has. Suspends while a
// box is open: the page calls it as an asynchronous function.
EMSCRIPTEN_KEEPALIVE int gbt4334_run(const char* handler, int decimalSeparator) {
    return gbt4334::web::ThePage().Run(handler, static_cast<char>(decimalSeparator)) ? 1 : 0;
}

} // extern "C"

int main() {
    calc::ResetFloatEnvironment();
    return 0;
}
