// SPDX-License-Identifier: MIT
// A PNG file from 24-bit RGB pixels, for the window's screenshots: the image
// data stored in uncompressed deflate blocks, so that no library is needed.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace window_driver {

// Collects the file in memory, with multi-byte numbers written high byte first, as PNG wants them.
// The bytes must be complete before a chunk is added, since its length goes in front.
class PngBytes {
public:
    void Byte(std::uint8_t b) { bytes_.push_back(b); }
    void Word(std::uint32_t w) {
        for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<std::uint8_t>(w >> shift));
    }
    // A chunk: length, type, data and the CRC of type and data.
    void Chunk(const char (&type)[5], const std::vector<std::uint8_t>& data) {
        Word(static_cast<std::uint32_t>(data.size()));
        // Taken after the length is written, so that the CRC covers the type and data but not the
        // length.
        const std::size_t start = bytes_.size();
        // The array's fifth element is the literal's terminating zero, which must stay out of the
        // file.
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(type[i]));
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        Word(Crc(start));
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::uint32_t Crc(std::size_t from) const {
        // Built once, on the first call. Each entry is the CRC step for one byte value, low bit
        // first: 0x80 shifts down to 1 in seven rounds, and the eighth makes it 0xEDB88320.
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> t{};
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = from; i < bytes_.size(); ++i) crc = table[(crc ^ bytes_[i]) & 0xFF] ^ (crc >> 8);
        return crc ^ 0xFFFFFFFFu;
    }
    std::vector<std::uint8_t> bytes_;
};

// rgb: height rows of width pixels, the top row first, 3 bytes a pixel.
inline bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    PngBytes png;
    constexpr std::array<std::uint8_t, 8> kSignature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}; // \x89 PNG \r\n \x1A \n
    for (const std::uint8_t b : kSignature) png.Byte(b);

    std::vector<std::uint8_t> header;
    auto word = [](std::vector<std::uint8_t>& to, std::uint32_t w) {
        for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(w >> shift));
    };
    word(header, static_cast<std::uint32_t>(width));
    word(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    png.Chunk("IHDR", header);

    // Each row behind its filter byte (0, none).
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // rgb must hold at least width * height * 3 bytes. The offset is multiplied as size_t, so
        // a large picture does not overflow int.
        const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // Adler-32 over the uncompressed bytes, filter bytes included. Reducing at each step keeps
    // both sums below 65521, so they fit the two 16-bit halves joined below.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length has 16 bits, hence 65535 at most. A picture of 100 by 300 gives
    // 90300 raw bytes: one block of 65535 and a last one of 24765. Empty input still gets one
    // final block, which a deflate stream needs.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + size >= raw.size();
        zlib.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the PNG numbers: 24765 is
        // 0x60BD, written BD 60 42 9F.
        zlib.push_back(static_cast<std::uint8_t>(size & 0xFF));
        zlib.push_back(static_cast<std::uint8_t>(size >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~size & 0xFF));
        zlib.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        if (last) break;
    }
    word(zlib, (b << 16) | a);
    png.Chunk("IDAT", zlib);
    png.Chunk("IEND", {});

    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(png.Bytes().data(), 1, png.Bytes().size(), out) == png.Bytes().size();
    // fclose comes first so that the file is closed even after a short write; it can also fail
    // itself, when the last buffered bytes cannot be written.
    return std::fclose(out) == 0 && written;
}

} // namespace window_driver
