// SPDX-License-Identifier: MIT
// Reading the binary files under test: whole files, little-endian fields, UTF-16 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace restest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bounds-checked little-endian reads: a truncated file throws instead of reading past
// its end.
inline std::uint32_t Le(const Bytes& b, std::size_t at, std::size_t width) {
    if (at > b.size() || width > b.size() - at) {
        throw std::out_of_range("read past the end at offset " + std::to_string(at));
    }
    std::uint32_t v = 0;
    for (std::size_t i = width; i-- > 0;) {
        v = (v << 8) | b[at + i];
    }
    return v;
}
inline std::uint8_t U8(const Bytes& b, std::size_t at) { return static_cast<std::uint8_t>(Le(b, at, 1)); }
inline std::uint16_t U16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(Le(b, at, 2)); }
inline std::uint32_t U32(const Bytes& b, std::size_t at) { return Le(b, at, 4); }
inline std::int32_t I32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(Le(b, at, 4)); }

// Big-endian, for PNG headers.
inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return (Le(b, at, 1) << 24) | (Le(b, at + 1, 1) << 16) | (Le(b, at + 2, 1) << 8) | Le(b, at + 3, 1);
}

// UTF-16 code units to UTF-8, so that texts read from Windows resources compare with
// the UTF-8 literals of the tests. Unpaired surrogates become U+FFFD.
inline std::string Utf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A NUL-terminated UTF-16 string at `at`; `at` moves past the terminator.
inline std::u16string Utf16z(const Bytes& b, std::size_t& at) {
    std::u16string s;
    for (char16_t c; (c = U16(b, at)) != 0; at += 2) {
        s += c;
    }
    at += 2;
    return s;
}

inline std::size_t AlignUp4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

} // namespace restest
