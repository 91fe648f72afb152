// SPDX-License-Identifier: MIT
#include "Picture.h"

#include <cstddef>
#include <cstdint>

namespace gbt4334::win {

HBITMAP CreateImageMoreBitmap(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    // 24 bits, not 32: a 32-bit bitmap could be taken for one with an alpha
    // channel and drawn transparent.
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    // Blue, green, red; each row padded to a multiple of 4 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    auto* rows = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        // The picture's pixel under the middle of each pixel drawn.
        const int sourceY = (2 * y + 1) * kImageMoreSize / (2 * height);
        std::uint8_t* out = rows + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int sourceX = (2 * x + 1) * kImageMoreSize / (2 * width);
            const std::uint32_t rgb = kImageMorePixels[static_cast<std::size_t>(sourceY * kImageMoreSize + sourceX)];
            *out++ = static_cast<std::uint8_t>(rgb & 0xFF);
            *out++ = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
            *out++ = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
        }
    }
    return bitmap;
}

} // namespace gbt4334::win
