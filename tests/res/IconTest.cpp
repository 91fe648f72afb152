// SPDX-License-Identifier: MIT
// The program's icon as the builds use it: the Windows .ico read back image by image,
// and the PNGs of the Linux icon theme and of the window's resource file.
#include "Bytes.h"
#include "IconImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace restest {
namespace {

const std::string kIconDir = GBT4334_ICON_DIR;

// The icon group's images, in the order Windows' shell expects them: for each size the
// palette image first, then the one with alpha.
struct ImageCase {
    int side;
    int bits;
};
constexpr ImageCase kImages[] = {{16, 8}, {16, 32}, {24, 8}, {24, 32}, {32, 8}, {32, 32}, {48, 8}, {48, 32}};

class IcoFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        file_ = new Bytes(ReadFile(kIconDir + "/gbt4334.ico"));
        dir_ = new IconDirectory(ReadIconDirectory(*file_));
    }
    static void TearDownTestSuite() {
        delete dir_;
        delete file_;
    }
    static IconBitmap Image(std::size_t i) {
        const IconDirEntry& e = dir_->entries.at(i);
        return ReadIconBitmap(Slice(*file_, e.offset, e.bytes));
    }
    static Bytes* file_;
    static IconDirectory* dir_;
};
Bytes* IcoFile::file_ = nullptr;
IconDirectory* IcoFile::dir_ = nullptr;

TEST_F(IcoFile, DirectoryListsTheEightImagesInOrder) {
    EXPECT_EQ(dir_->reserved, 0);
    EXPECT_EQ(dir_->type, 1) << "an icon, not a cursor";
    ASSERT_EQ(dir_->entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IconDirEntry& e = dir_->entries[i];
        EXPECT_EQ(e.width, kImages[i].side);
        EXPECT_EQ(e.height, kImages[i].side);
        EXPECT_EQ(e.colourCount, 0) << "0 for 256 colours and more";
        EXPECT_EQ(e.reserved, 0);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bitCount, kImages[i].bits);
        EXPECT_LE(std::size_t{e.offset} + e.bytes, file_->size());
    }
}

TEST_F(IcoFile, ImagesLieSideBySideWithoutOverlap) {
    std::vector<IconDirEntry> byOffset = dir_->entries;
    std::sort(byOffset.begin(), byOffset.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    std::size_t end = 6 + 16 * byOffset.size();
    for (const IconDirEntry& e : byOffset) {
        EXPECT_GE(e.offset, end) << "image at " << e.offset << " overlaps what precedes it";
        end = std::size_t{e.offset} + e.bytes;
    }
    EXPECT_EQ(end, file_->size()) << "nothing after the last image";
}

TEST_F(IcoFile, EveryImageIsAnUncompressedBitmapWithItsMask) {
    ASSERT_EQ(dir_->entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IconBitmap bmp = Image(i);
        EXPECT_EQ(bmp.headerSize, 40u) << "a BITMAPINFOHEADER, not a PNG";
        EXPECT_EQ(bmp.width, kImages[i].side);
        EXPECT_EQ(bmp.height, 2 * kImages[i].side) << "the XOR bitmap and the AND mask";
        EXPECT_EQ(bmp.planes, 1);
        EXPECT_EQ(bmp.bitCount, kImages[i].bits);
        EXPECT_EQ(bmp.compression, 0u) << "BI_RGB";
        EXPECT_EQ(bmp.paletteEntries, kImages[i].bits == 8 ? 256u : 0u);
        // Header, palette, XOR bitmap and a 1-bit mask with rows padded to 4 bytes:
        // exactly the bytes the directory gives the image.
        EXPECT_EQ(bmp.ExpectedBytes(), dir_->entries[i].bytes);
    }
}

// Each 8-bit image shows the 32-bit one of its size as well as 256 colours and a 1-bit
// mask can: the same pixels transparent, black behind the mask (the XOR colour that
// leaves the screen as it is), close colours elsewhere.
TEST_F(IcoFile, PaletteImagesFollowTheirAlphaTwins) {
    ASSERT_EQ(dir_->entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < std::size(kImages); i += 2) {
        SCOPED_TRACE("size " + std::to_string(kImages[i].side));
        const IconBitmap pal = Image(i);
        const IconBitmap rgba = Image(i + 1);
        ASSERT_EQ(pal.bitCount, 8);
        ASSERT_EQ(rgba.bitCount, 32);
        int worst = 0;
        int transparent = 0;
        for (int y = 0; y < pal.Side(); ++y) {
            for (int x = 0; x < pal.Side(); ++x) {
                const Rgba p = pal.Colour(x, y);
                const Rgba q = rgba.Colour(x, y);
                const bool clear = q.a < 128;
                ASSERT_EQ(pal.Masked(x, y), clear) << "at " << x << "," << y;
                ASSERT_EQ(rgba.Masked(x, y), clear) << "at " << x << "," << y;
                if (clear) {
                    ++transparent;
                    EXPECT_TRUE(p.r == 0 && p.g == 0 && p.b == 0) << "at " << x << "," << y;
                } else {
                    worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                }
            }
        }
        EXPECT_LE(worst, 32) << "largest colour step of the palette image";
        EXPECT_GT(transparent, pal.Side() * pal.Side() / 4) << "the background is transparent";
    }
}

// The drawing at every size: red cone at the upper left, green arrow beneath it, blue
// cube at the lower right, nothing in the empty corners. Points are on the 48-unit grid
// of the drawing.
TEST_F(IcoFile, EveryImageShowsConeArrowAndCube) {
    enum class Hue { Red, Green, Blue, None };
    struct Point {
        double x, y;
        Hue hue;
        const char* what;
    };
    constexpr Point kPoints[] = {
        {14, 14, Hue::Red, "cone"},       {9.5, 31, Hue::Green, "arrow's bend"},
        {20, 38, Hue::Green, "arrowhead"}, {33, 37, Hue::Blue, "cube's left face"},
        {42, 36, Hue::Blue, "cube's right face"}, {44, 4, Hue::None, "upper right corner"},
        {2, 46, Hue::None, "lower left corner"},  {1, 1, Hue::None, "upper left corner"},
    };
    ASSERT_EQ(dir_->entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        const IconBitmap bmp = Image(i);
        for (const Point& pt : kPoints) {
            const int x = static_cast<int>(pt.x * bmp.Side() / 48);
            const int y = static_cast<int>(pt.y * bmp.Side() / 48);
            SCOPED_TRACE(std::to_string(kImages[i].side) + " px, " + std::to_string(kImages[i].bits) + " bits, " +
                         pt.what);
            const Rgba c = bmp.Colour(x, y);
            switch (pt.hue) {
            case Hue::None: EXPECT_EQ(c.a, 0); break;
            case Hue::Red: EXPECT_TRUE(c.a == 255 && c.r > c.g + 64 && c.r > c.b + 64) << c.r << " " << c.g << " " << c.b; break;
            case Hue::Green: EXPECT_TRUE(c.a == 255 && c.g > c.r + 64 && c.g > c.b + 64) << c.r << " " << c.g << " " << c.b; break;
            case Hue::Blue: EXPECT_TRUE(c.a == 255 && c.b > c.r + 64 && c.b > c.g + 32) << c.r << " " << c.g << " " << c.b; break;
            }
        }
    }
}

struct PngHeader {
    bool signature;
    std::uint32_t width, height;
    int bitDepth, colourType;
};

PngHeader ReadPngHeader(const std::string& path) {
    const Bytes b = ReadFile(path);
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool sig = b.size() >= 8 && std::equal(std::begin(kSignature), std::end(kSignature), b.begin());
    // The first chunk is IHDR: length 13, type, width, height, depth, colour type.
    const bool ihdr = b.size() >= 33 && std::string(b.begin() + 12, b.begin() + 16) == "IHDR";
    return {sig && ihdr, Be32(b, 16), Be32(b, 20), U8(b, 24), U8(b, 25)};
}

constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

TEST(IconPngs, OneTrueColourPngWithAlphaForEveryThemeSize) {
    for (const int n : kThemeSizes) {
        SCOPED_TRACE(n);
        const PngHeader h = ReadPngHeader(kIconDir + "/gbt4334-" + std::to_string(n) + ".png");
        EXPECT_TRUE(h.signature);
        EXPECT_EQ(h.width, static_cast<std::uint32_t>(n));
        EXPECT_EQ(h.height, static_cast<std::uint32_t>(n));
        EXPECT_EQ(h.bitDepth, 8);
        EXPECT_EQ(h.colourType, 6) << "RGBA";
    }
}

// The window loads ":/icons/gbt4334-<N>.png": the resource file must name each size
// under that alias and point it at the PNG of that size.
TEST(IconPngs, ResourceFileNamesEverySizeUnderItsAlias) {
    const std::filesystem::path qrcFile = GBT4334_ICONS_QRC;
    std::ifstream in(qrcFile);
    ASSERT_TRUE(in) << qrcFile;
    std::stringstream text;
    text << in.rdbuf();
    const std::string qrc = text.str();
    EXPECT_NE(qrc.find("<qresource prefix=\"/icons\">"), std::string::npos);

    std::map<std::string, std::string> files;
    const std::regex entry(R"re(<file alias="([^"]+)">([^<]+)</file>)re");
    for (auto it = std::sregex_iterator(qrc.begin(), qrc.end(), entry); it != std::sregex_iterator(); ++it) {
        files[(*it)[1]] = (*it)[2];
    }
    EXPECT_EQ(files.size(), std::size(kThemeSizes));
    for (const int n : kThemeSizes) {
        const std::string alias = "gbt4334-" + std::to_string(n) + ".png";
        SCOPED_TRACE(alias);
        ASSERT_EQ(files.count(alias), 1u);
        // A file is named relative to the resource file's folder, or by its whole path.
        const PngHeader h = ReadPngHeader((qrcFile.parent_path() / files[alias]).string());
        EXPECT_TRUE(h.signature);
        EXPECT_EQ(h.width, static_cast<std::uint32_t>(n));
    }
}

} // namespace
} // namespace restest
