// SPDX-License-Identifier: MIT
// Draws the picture of ImageMore, the small raised button that switches the
// window between its compact and expanded views, and writes it as a GIF:
//
//   gbt4334-make-picture OUT.gif
//
// The image is 20 x 20: a one-pixel edge, light grey along the top and left,
// dark grey along the bottom and right; a face shaded from white at the top
// left to pale peach at the bottom right; in its middle a ring of eight
// orange dots around a pale centre, like a cog, the dots darkening from the
// upper left to the lower right. The four corner pixels belong to no edge and
// carry the transparent colour.
//
// The file holds four frames of identical content, each with its own colour
// table, the corners as the transparent colour, a delay of 0 and no loop
// extension. giflib writes it, so the encoder is Debian's and not ours.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kSize = 20;
constexpr int kFrames = 4;
constexpr int kTableSize = 64; // a power of two, as GIF colour tables must be

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};      // the corners (transparent) and the face's top left
constexpr Rgb kLightEdge{0xC3, 0xC3, 0xC3};  // top and left edge
constexpr Rgb kDarkEdge{0x97, 0x97, 0x97};   // bottom and right edge
constexpr Rgb kPeach{0xEF, 0xC8, 0xB2};      // the face's bottom right
constexpr Rgb kPaleCentre{0xFD, 0xF1, 0xE8}; // the hub inside the ring
constexpr Rgb kLightDot{0xF7, 0xB8, 0x7C};   // the dot at the upper left
constexpr Rgb kDarkDot{0xA7, 0x54, 0x24};    // the dot at the lower right, the darkest colour

Rgb Mix(Rgb from, Rgb to, double t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

using Picture = std::array<std::array<Rgb, kSize>, kSize>; // [y][x]

// The pixel at (x, y); the drawing counts in int, as its distances from the middle do.
template <class P>
auto& At(P& picture, int x, int y) {
    return picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

Picture Draw() {
    Picture p{};
    constexpr int last = kSize - 1;
    // The face: pixels 1..18 both ways; its middle is at 9.5, between pixels.
    constexpr double mid = (1 + last - 1) / 2.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool cornerX = x == 0 || x == last;
            const bool cornerY = y == 0 || y == last;
            if (cornerX && cornerY) {
                At(p, x, y) = kWhite;
            } else if (y == 0 || x == 0) {
                At(p, x, y) = kLightEdge;
            } else if (y == last || x == last) {
                At(p, x, y) = kDarkEdge;
            } else {
                // White at (1, 1), peach at (18, 18), along the diagonal.
                At(p, x, y) = Mix(kWhite, kPeach, (x + y - 2) / (2.0 * (last - 2)));
                if (std::hypot(x - mid, y - mid) <= 3.2) At(p, x, y) = kPaleCentre;
            }
        }
    }
    // Eight dots of 2 x 2 pixels whose centres lie between pixels: 6 pixels
    // from the middle straight across or down, 4 + 4 along the diagonals,
    // which puts all eight at nearly the same distance (6 and 5.66).
    constexpr std::array<std::array<int, 2>, 8> offsets{{
        {6, 0}, {4, 4}, {0, 6}, {-4, 4}, {-6, 0}, {-4, -4}, {0, -6}, {4, -4}}};
    for (const auto& [dx, dy] : offsets) {
        // 0 for the dot facing the upper left, 1 for the one facing the lower right.
        const double toward = (dx + dy) / (std::sqrt(2.0) * std::hypot(dx, dy));
        const Rgb colour = Mix(kLightDot, kDarkDot, (toward + 1) / 2);
        const int left = static_cast<int>(mid + dx - 0.5);
        const int top = static_cast<int>(mid + dy - 0.5);
        for (int y = top; y < top + 2; ++y) {
            for (int x = left; x < left + 2; ++x) At(p, x, y) = colour;
        }
    }
    return p;
}

// The colour table, the transparent colour at index 0, and each pixel's index.
struct Indexed {
    std::vector<GifColorType> table;
    std::vector<GifByteType> pixels; // row by row
};

Indexed ToIndexed(const Picture& picture) {
    constexpr int last = kSize - 1;
    // Index 0 is the corners' colour and nothing else's: a white pixel of the
    // face gets an opaque white of its own, or it would become a hole.
    std::vector<Rgb> colours{kWhite};
    Indexed out;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool corner = (x == 0 || x == last) && (y == 0 || y == last);
            std::size_t index = 0;
            if (!corner) {
                const Rgb c = At(picture, x, y);
                const auto it = std::find(colours.begin() + 1, colours.end(), c);
                index = static_cast<std::size_t>(it - colours.begin());
                if (it == colours.end()) colours.push_back(c);
            }
            out.pixels.push_back(static_cast<GifByteType>(index));
        }
    }
    if (colours.size() > kTableSize) {
        std::fprintf(stderr, "the picture has %zu colours, more than %d\n", colours.size(), kTableSize);
        std::exit(1);
    }
    out.table.resize(kTableSize, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        out.table[i] = {static_cast<GifByteType>(colours[i].r), static_cast<GifByteType>(colours[i].g),
                        static_cast<GifByteType>(colours[i].b)};
    }
    return out;
}

int Fail(const char* what, int error) {
    std::fprintf(stderr, "%s: %s\n", what, GifErrorString(error));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.gif\n", argv[0]);
        return 64;
    }
    const Indexed image = ToIndexed(Draw());

    int error = 0;
    GifFileType* gif = EGifOpenFileName(argv[1], false, &error);
    if (gif == nullptr) return Fail(argv[1], error);
    gif->SWidth = kSize;
    gif->SHeight = kSize;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->AspectByte = 0;
    gif->SColorMap = nullptr; // no global table: each frame brings its own

    for (int frame = 0; frame < kFrames; ++frame) {
        SavedImage* saved = GifMakeSavedImage(gif, nullptr);
        if (saved == nullptr) return Fail("frame", E_GIF_ERR_NOT_ENOUGH_MEM);
        saved->ImageDesc.Left = 0;
        saved->ImageDesc.Top = 0;
        saved->ImageDesc.Width = kSize;
        saved->ImageDesc.Height = kSize;
        saved->ImageDesc.Interlace = false;
        saved->ImageDesc.ColorMap = GifMakeMapObject(kTableSize, image.table.data());
        // giflib frees the raster with free() when it closes the file.
        saved->RasterBits = static_cast<GifByteType*>(std::malloc(image.pixels.size()));
        if (saved->ImageDesc.ColorMap == nullptr || saved->RasterBits == nullptr) {
            return Fail("frame", E_GIF_ERR_NOT_ENOUGH_MEM);
        }
        std::memcpy(saved->RasterBits, image.pixels.data(), image.pixels.size());

        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = 0;
        if (EGifGCBToSavedExtension(&control, gif, frame) == GIF_ERROR) {
            return Fail("graphics control", E_GIF_ERR_NOT_ENOUGH_MEM);
        }
    }
    // EGifSpew writes every frame and closes the file, freeing the file's
    // own record but not the frames: those are ours to free afterwards.
    SavedImage* const frames = gif->SavedImages;
    const int frameCount = gif->ImageCount;
    const int status = EGifSpew(gif) == GIF_ERROR ? Fail(argv[1], gif->Error) : 0;
    for (int i = 0; i < frameCount; ++i) {
        GifFreeMapObject(frames[i].ImageDesc.ColorMap);
        std::free(frames[i].RasterBits);
        GifFreeExtensions(&frames[i].ExtensionBlockCount, &frames[i].ExtensionBlocks);
    }
    std::free(frames);
    return status;
}
