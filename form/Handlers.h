// SPDX-License-Identifier: MIT
// The clicks the description names, bound to a front end's handlers: each
// front end lists its own methods by name, and a check when it compiles makes
// sure that every click of the description runs one of them.
#pragma once

#include "form/Controls.h"

#include <cstddef>
#include <string_view>

namespace form {

template <class Method>
struct Handler {
    std::string_view name; // as a control's onClick names it: "BtnOKClick", ...
    Method method;
};

// The handler of that name, or nullptr.
template <class Method, std::size_t N>
constexpr const Handler<Method>* HandlerNamed(const Handler<Method> (&handlers)[N], std::string_view name) {
    for (const Handler<Method>& handler : handlers) {
        if (handler.name == name) return &handler;
    }
    return nullptr;
}

// For a static_assert: every click the description names has its handler.
template <class Method, std::size_t N>
consteval bool EveryClickHasItsHandler(const Handler<Method> (&handlers)[N]) {
    for (const Control& control : kControls) {
        if (!control.onClick.empty() && HandlerNamed(handlers, control.onClick) == nullptr) return false;
    }
    return true;
}

} // namespace form
