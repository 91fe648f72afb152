// SPDX-License-Identifier: MIT
#include "calc/messages.h"

namespace calc {

// Copies the message, then tests its last byte as unsigned, since plain char may be negative for
// UTF-8.
std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E) {
        text += '.';
    }
    return text;
}

} // namespace calc
