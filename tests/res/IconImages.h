// SPDX-License-Identifier: MIT
// The Windows icon format, read back: the icon directory of an .ico file and the
// device-independent bitmaps it holds (also the layout of RT_ICON resources).
#pragma once

#include "Bytes.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace restest {

// One ICONDIRENTRY: 16 bytes after the 6-byte ICONDIR header.
struct IconDirEntry {
    int width;  // 0 in the file stands for 256
    int height;
    std::uint8_t colourCount;
    std::uint8_t reserved;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t bytes;
    std::uint32_t offset;
};

struct IconDirectory {
    std::uint16_t reserved;
    std::uint16_t type;  // 1 for icons, 2 for cursors
    std::vector<IconDirEntry> entries;
};

inline IconDirectory ReadIconDirectory(const Bytes& file) {
    IconDirectory dir{U16(file, 0), U16(file, 2), {}};
    const std::uint16_t count = U16(file, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        const int w = U8(file, at);
        const int h = U8(file, at + 1);
        dir.entries.push_back({w == 0 ? 256 : w, h == 0 ? 256 : h, U8(file, at + 2), U8(file, at + 3),
                               U16(file, at + 4), U16(file, at + 6), U32(file, at + 8), U32(file, at + 12)});
    }
    return dir;
}

struct Rgba {
    int r, g, b, a;
};

// An icon image: BITMAPINFOHEADER, palette (8 bits and fewer), the XOR bitmap and the
// 1-bit AND mask, both stored bottom row first, each row padded to 4 bytes.
struct IconBitmap {
    std::uint32_t headerSize;
    std::int32_t width;
    std::int32_t height;  // XOR bitmap and mask together: twice the icon's height
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
    std::size_t paletteEntries;  // coloursUsed, or 2^bitCount when that is 0
    Bytes data;                  // the whole image, header included

    int Side() const { return width; }
    std::size_t PaletteOffset() const { return headerSize; }
    std::size_t XorStride() const { return ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4; }
    std::size_t MaskStride() const { return ((static_cast<std::size_t>(width) + 31) / 32) * 4; }
    std::size_t XorOffset() const { return PaletteOffset() + 4 * paletteEntries; }
    std::size_t MaskOffset() const { return XorOffset() + XorStride() * static_cast<std::size_t>(Side()); }
    // The size the image must have for its header: header, palette, XOR bitmap, mask.
    std::size_t ExpectedBytes() const { return MaskOffset() + MaskStride() * static_cast<std::size_t>(Side()); }

    // x, y from the top-left corner, as seen on the screen.
    bool Masked(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(Side() - 1 - y);
        return (U8(data, MaskOffset() + row * MaskStride() + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
    }
    Rgba Colour(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(Side() - 1 - y);
        const std::size_t at = XorOffset() + row * XorStride();
        if (bitCount == 32) {
            const std::size_t p = at + 4 * static_cast<std::size_t>(x);
            return {U8(data, p + 2), U8(data, p + 1), U8(data, p), U8(data, p + 3)};
        }
        // 8 bits: a palette index; the mask alone decides what is transparent.
        const std::size_t p = PaletteOffset() + 4 * std::size_t{U8(data, at + static_cast<std::size_t>(x))};
        return {U8(data, p + 2), U8(data, p + 1), U8(data, p), Masked(x, y) ? 0 : 255};
    }
};

inline IconBitmap ReadIconBitmap(Bytes image) {
    IconBitmap bmp{U32(image, 0), I32(image, 4), I32(image, 8), U16(image, 12), U16(image, 14), U32(image, 16),
                   U32(image, 32), 0, {}};
    bmp.paletteEntries = bmp.coloursUsed != 0 ? bmp.coloursUsed
                         : bmp.bitCount <= 8  ? std::size_t{1} << bmp.bitCount
                                              : 0;
    bmp.data = std::move(image);
    return bmp;
}

inline Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    if (at > b.size() || n > b.size() - at) {
        throw std::out_of_range("slice past the end at offset " + std::to_string(at));
    }
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

} // namespace restest
