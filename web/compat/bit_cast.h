// SPDX-License-Identifier: MIT
// std::bit_cast for Emscripten 3.1.6, whose libc++ has <bit> without it;
// included before every source of the web build. Its compiler has the
// builtin that the standard's own bit_cast is made of. A toolchain with
// std::bit_cast never sees this.
#pragma once

#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace std
#endif
