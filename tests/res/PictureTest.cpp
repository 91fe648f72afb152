// SPDX-License-Identifier: MIT
// The picture of ImageMore as committed: the GIF's structure and drawing, read back
// with giflib, the library that wrote it.
#include "win/ImageMorePixels.h"

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

namespace restest {
namespace {

struct Rgb {
    int red, green, blue;
    int Sum() const { return red + green + blue; }
    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "rgb(" << c.red << ", " << c.green << ", " << c.blue << ")";
    }
};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

Gif ReadPicture() {
    int error = 0;
    Gif gif(DGifOpenFileName(PICTURE_GIF, &error));
    if (!gif) {
        ADD_FAILURE() << "cannot open " << PICTURE_GIF << ": " << GifErrorString(error);
        return gif;
    }
    if (DGifSlurp(gif.get()) == GIF_ERROR) {
        ADD_FAILURE() << "cannot read " << PICTURE_GIF << ": " << GifErrorString(gif->Error);
        return {};
    }
    return gif;
}

Rgb ColourAt(const SavedImage& frame, int x, int y) {
    const GifColorType c = frame.ImageDesc.ColorMap->Colors[frame.RasterBits[y * frame.ImageDesc.Width + x]];
    return {c.Red, c.Green, c.Blue};
}

TEST(Picture, FourIdenticalFramesEachWithItsOwnColourTable) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->SWidth, 20);
    EXPECT_EQ(gif->SHeight, 20);
    EXPECT_EQ(gif->SColorMap, nullptr) << "a global colour table";
    ASSERT_EQ(gif->ImageCount, 4);
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        const SavedImage& frame = gif->SavedImages[i];
        const GifImageDesc& desc = frame.ImageDesc;
        EXPECT_EQ(desc.Left, 0);
        EXPECT_EQ(desc.Top, 0);
        EXPECT_EQ(desc.Width, 20);
        EXPECT_EQ(desc.Height, 20);
        ASSERT_NE(desc.ColorMap, nullptr) << "no colour table of its own";
        // The same content: every pixel the same colour as in the first frame.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) ASSERT_EQ(ColourAt(frame, x, y), ColourAt(first, x, y)) << x << "," << y;
        }
    }
}

TEST(Picture, CornersTransparentDelayZeroAndNoLoopExtension) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    // No application extension (the loop count lives in one) anywhere.
    for (int i = 0; i < gif->ExtensionBlockCount; ++i) EXPECT_NE(gif->ExtensionBlocks[i].Function, APPLICATION_EXT_FUNC_CODE);
    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        const SavedImage& frame = gif->SavedImages[i];
        for (int j = 0; j < frame.ExtensionBlockCount; ++j) {
            EXPECT_NE(frame.ExtensionBlocks[j].Function, APPLICATION_EXT_FUNC_CODE);
        }
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 0);
        ASSERT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR);
        // The corners, and nothing else, are transparent; their colour is white.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool corner = (x == 0 || x == 19) && (y == 0 || y == 19);
                EXPECT_EQ(frame.RasterBits[y * 20 + x] == control.TransparentColor, corner) << x << "," << y;
            }
        }
        const GifColorType t = frame.ImageDesc.ColorMap->Colors[control.TransparentColor];
        EXPECT_EQ((Rgb{t.Red, t.Green, t.Blue}), kWhite);
    }
}

TEST(Picture, DrawnLikeARaisedButtonWithACog) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    const SavedImage& frame = gif->SavedImages[0];
    constexpr Rgb light{0xC3, 0xC3, 0xC3}, dark{0x97, 0x97, 0x97};
    for (int i = 1; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ColourAt(frame, i, 0), light); // top
        EXPECT_EQ(ColourAt(frame, 0, i), light); // left
        EXPECT_EQ(ColourAt(frame, i, 19), dark); // bottom
        EXPECT_EQ(ColourAt(frame, 19, i), dark); // right
    }
    // The face: white at the top left, pale peach at the bottom right.
    EXPECT_EQ(ColourAt(frame, 1, 1), kWhite);
    const Rgb peach = ColourAt(frame, 18, 18);
    EXPECT_NEAR(peach.red, 0xEF, 4);
    EXPECT_NEAR(peach.green, 0xC8, 4);
    EXPECT_NEAR(peach.blue, 0xB2, 4);
    // The darkest colour of the picture is the dark orange-brown of the dot
    // at the lower right, and it appears only there.
    int darkest = 256 * 3;
    Rgb darkestColour;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Rgb c = ColourAt(frame, x, y);
            if (c.Sum() < darkest) {
                darkest = c.Sum();
                darkestColour = c;
            }
        }
    }
    EXPECT_EQ(darkestColour, (Rgb{0xA7, 0x54, 0x24}));
    int dots = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (ColourAt(frame, x, y) != darkestColour) continue;
            ++dots;
            EXPECT_GT(x, 10);
            EXPECT_GT(y, 10);
        }
    }
    EXPECT_GT(dots, 0);
    // A pale centre: lighter than the ring of dots around it.
    const Rgb centre = ColourAt(frame, 9, 9);
    EXPECT_GT(centre.Sum(), 3 * 0xE0);
}

// The window on Windows shows the first frame from pixels held in its source:
// they are exactly the frame's, the transparent corners shown as white.
TEST(Picture, TheWindowsWindowHoldsTheFirstFramesPixels) {
    const Gif gif = ReadPicture();
    ASSERT_TRUE(gif);
    const SavedImage& first = gif->SavedImages[0];
    ASSERT_EQ(first.ImageDesc.Width, gbt4334::win::kImageMoreSize);
    ASSERT_EQ(first.ImageDesc.Height, gbt4334::win::kImageMoreSize);
    for (int y = 0; y < first.ImageDesc.Height; ++y) {
        for (int x = 0; x < first.ImageDesc.Width; ++x) {
            const auto held = gbt4334::win::kImageMorePixels[static_cast<std::size_t>(y * 20 + x)];
            const Rgb shown{static_cast<int>(held >> 16 & 0xFF), static_cast<int>(held >> 8 & 0xFF),
                            static_cast<int>(held & 0xFF)};
            EXPECT_EQ(shown, ColourAt(first, x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(ColourAt(first, 0, 0), kWhite);
}

TEST(Picture, FileIsAGif89WithoutAGlobalTable) {
    std::ifstream file(PICTURE_GIF, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 13u);
    EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]) & 0x80, 0) << "global colour table flag";
    EXPECT_EQ(bytes.find("NETSCAPE"), std::string::npos);
}

} // namespace
} // namespace restest
