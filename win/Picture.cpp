#include "Picture.h"

#include "ImageMorePixels.h"

#include <cstddef>
#include <cstdint>

namespace gbt4334::win {

HBITMAP CreateImageMoreBitmap() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kImageMoreSize;
    info.bmiHeader.biHeight = -kImageMoreSize; // top row first
    info.bmiHeader.biPlanes = 1;
    // 24 bits, not 32: a 32-bit bitmap could be taken for one with an alpha
    // channel and drawn transparent.
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    // Each row is 60 bytes, already a multiple of 4; blue, green, red.
    static_assert(kImageMoreSize * 3 % 4 == 0);
    auto* out = static_cast<std::uint8_t*>(bits);
    for (const std::uint32_t rgb : kImageMorePixels) {
        *out++ = static_cast<std::uint8_t>(rgb & 0xFF);
        *out++ = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
        *out++ = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
    }
    return bitmap;
}

} // namespace gbt4334::win
