// SPDX-License-Identifier: MIT
// The window at another density than the 96 pixels per inch it is laid out
// at: every size and the font scaled with it, nothing clipped, the picture
// stretched and still opaque; and a window that moves to a monitor of another
// density follows it there and back.
#include "WindowDriver.h"

#include "win/ImageMorePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

using namespace window_driver;

constexpr int kLaidOutDpi = 96;

// The density the run's Wine prefix is set to (GBT4334_WINDOW_DPI): the
// tests that need a prefix at another density skip in any other run.
int PrefixDpi() {
    const char* value = std::getenv("GBT4334_WINDOW_DPI");
    return value != nullptr ? std::atoi(value) : 0;
}

// The newer functions through their names: the driver's headers are those
// of Windows 7.
template <typename Function>
Function User32(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The window's font at that density, as the driver draws it: Tahoma at
// 11 pixels laid out, bold where the description says.
class Font {
public:
    Font(bool bold, int dpi)
        : font_(CreateFontW(-MulDiv(form::kFontPixelSize, dpi, kLaidOutDpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                            FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(form::kFontFace).c_str())) {}
    ~Font() { DeleteObject(font_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    SIZE Extent(const std::wstring& text) const {
        HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, font_);
        SIZE extent{};
        GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        return extent;
    }

private:
    HFONT font_;
};

std::string Describe(const RECT& rect) {
    std::ostringstream text;
    text << rect.left << "," << rect.top << " " << rect.right - rect.left << "x" << rect.bottom - rect.top;
    return text.str();
}

// A value in the window's process, for a message that carries a pointer: a
// pointer into the driver would mean nothing there.
template <typename T>
class Remote {
public:
    Remote(HANDLE process, const T& value)
        : process_(process),
          address_(VirtualAllocEx(process, nullptr, sizeof(T), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
        WriteProcessMemory(process_, address_, &value, sizeof(T), nullptr);
    }
    ~Remote() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
    T Read() const {
        T value{};
        ReadProcessMemory(process_, address_, &value, sizeof(T), nullptr);
        return value;
    }

private:
    HANDLE process_;
    void* address_;
};

class DpiTest : public WindowTest {
protected:
    void SetUp() override {
        // The driver measures in the screen's own pixels: a driver the system
        // took for one laid out at 96 would be shown every place scaled down.
        SetProcessDPIAware();
        WindowTest::SetUp();
    }

    RECT PlaceOf(HWND child) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // Every control of the view where the description puts it, each edge
    // scaled to the density within a pixel; inside its group box, and the
    // group boxes inside the client area; every caption's text, in the font
    // at that density, inside its control, and a line of it inside a field.
    void ExpectScaledLayout(form::View view, int dpi) {
        SCOPED_TRACE((view == form::View::Compact ? "compact at " : "expanded at ") + std::to_string(dpi));
        const double scale = static_cast<double>(dpi) / kLaidOutDpi;
        const auto withinAPixel = [&](int actual, int laidOut) { return std::abs(actual - laidOut * scale) <= 1.0; };
        const form::Size outer = OuterSize();
        const form::Size laidOutOuter = form::OuterSize(view);
        EXPECT_TRUE(withinAPixel(outer.width, laidOutOuter.width) && withinAPixel(outer.height, laidOutOuter.height))
            << "outer size " << outer.width << "x" << outer.height;
        RECT client{};
        GetClientRect(window_, &client);
        const Font font(false, dpi);
        const Font bold(true, dpi);
        for (const form::Control& control : form::kControls) {
            if (!form::SeenIn(control, view)) continue;
            SCOPED_TRACE(std::string(control.name));
            HWND child = Control(control.name);
            ASSERT_NE(child, nullptr);
            EXPECT_TRUE(IsWindowVisible(child));
            const RECT place = PlaceOf(child);
            const form::Rect laidOut = form::ClientRect(control);
            const Font& itsFont = control.bold ? bold : font;
            const SIZE extent = itsFont.Extent(Wide(control.caption));
            // A label may be larger: as large as its text.
            const bool label = control.kind == form::Kind::Label;
            const double right = std::max(laidOut.Right() * scale, label ? place.left + extent.cx : 0.0);
            const double bottom = std::max(laidOut.Bottom() * scale, label ? place.top + extent.cy : 0.0);
            EXPECT_TRUE(withinAPixel(place.left, laidOut.left) && withinAPixel(place.top, laidOut.top) &&
                        std::abs(place.right - right) <= 1.0 && std::abs(place.bottom - bottom) <= 1.0)
                << "at " << Describe(place);
            const RECT within = control.kind == form::Kind::GroupBox ? client : PlaceOf(Control(control.parent));
            EXPECT_TRUE(place.left >= within.left && place.top >= within.top && place.right <= within.right &&
                        place.bottom <= within.bottom)
                << Describe(place) << " outside " << Describe(within);
            if (!control.caption.empty()) {
                EXPECT_LE(extent.cx, place.right - place.left) << "text " << extent.cx << "x" << extent.cy;
                EXPECT_LE(extent.cy, place.bottom - place.top) << "text " << extent.cx << "x" << extent.cy;
            }
            if (control.kind == form::Kind::Edit) {
                RECT inside{};
                GetClientRect(child, &inside);
                EXPECT_LE(itsFont.Extent(L"0123456789./").cy, inside.bottom);
            }
        }
    }

    // The picture as the screen shows it: the picture's pixels, each repeated
    // to fill the stretched control, its corners white. Waits for the window
    // to have painted them.
    void ExpectStretchedPicture() {
        std::string first;
        EXPECT_TRUE(WaitFor([&] { return WrongPixelsOfThePicture(first) == 0; })) << first;
    }

    int WrongPixelsOfThePicture(std::string& first) {
        const Pixels shownPixels = PixelsOf(Control("ImageMore"));
        const int width = shownPixels.width, height = shownPixels.height;
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int sourceX = (2 * x + 1) * gbt4334::win::kImageMoreSize / (2 * width);
                const int sourceY = (2 * y + 1) * gbt4334::win::kImageMoreSize / (2 * height);
                const std::uint32_t rgb = gbt4334::win::kImageMorePixels[static_cast<std::size_t>(
                    sourceY * gbt4334::win::kImageMoreSize + sourceX)];
                const COLORREF expected = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
                const COLORREF shown = shownPixels.At(x, y);
                if (shown != expected && wrong++ == 0) {
                    std::ostringstream where;
                    where << width << "x" << height << " picture, at " << x << "," << y << std::hex << " 0x" << shown
                          << " for 0x" << expected;
                    first = where.str();
                }
            }
        }
        return wrong;
    }

    // The worked session as far as the ratio, which its label fits.
    void CalculateTheRatio() {
        using F = calc::Field;
        Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
        Click("BtnOK");
        ASSERT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
        Fill(calc::kSensitized, {"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"});
        Click("BtnAddOK");
        ASSERT_TRUE(WaitFor([&] { return Text(F::LabelRateBi) == L"4"; })) << OpenBox();
    }

    int LabelWidth(calc::Field field) {
        const RECT place = PlaceOf(Control(field));
        return place.right - place.left;
    }

    // The ratio's label fits its text: the window writes the text first and
    // then sizes the label, so this waits for the size.
    void ExpectRatioLabelAsWideAs(int width) {
        EXPECT_TRUE(WaitFor([&] { return LabelWidth(calc::Field::LabelRateBi) == width; }))
            << LabelWidth(calc::Field::LabelRateBi) << " for " << width;
    }
};

// Wine at 144 pixels per inch: its own ctest entry, in a prefix of its own.
TEST_F(DpiTest, BothViewsAtTheDensityOfThePrefix) {
    const int dpi = PrefixDpi();
    if (dpi == 0) GTEST_SKIP() << "needs a prefix at another density (GBT4334_WINDOW_DPI)";
    ASSERT_NE(dpi, kLaidOutDpi);
    // The system tells the window the prefix's density, and takes it for
    // aware of each monitor's (Wine does so even without the manifest's
    // declaration, which DpiManifest checks).
    const auto dpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    ASSERT_NE(dpiForWindow, nullptr);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), dpi) << "Wine did not take the prefix's LogPixels";
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(dpiForWindow(window_), static_cast<UINT>(dpi));
    using Context = HANDLE;
    const auto contextOf = User32<Context(WINAPI*)(HWND)>("GetWindowDpiAwarenessContext");
    const auto awarenessOf = User32<int(WINAPI*)(Context)>("GetAwarenessFromDpiAwarenessContext");
    ASSERT_TRUE(contextOf != nullptr && awarenessOf != nullptr);
    EXPECT_EQ(awarenessOf(contextOf(window_)), 2) << "not aware of each monitor's density";

    // Centred at its scaled size.
    RECT rect{};
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2 - (rect.right - rect.left) / 2);
    EXPECT_EQ(rect.top, GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2 - (rect.bottom - rect.top) / 2);
    ExpectScaledLayout(form::View::Compact, dpi);
    ExpectStretchedPicture();
    SaveScreenshot(window_, "window-compact-" + std::to_string(dpi) + "dpi.png");

    // Moved to the desktop's corner first, as a user would, or the expanded
    // window would reach past the 1024 pixels of the screen.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ClickPicture();
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(Control("GroupBoxResult")) != FALSE; }));
    ExpectScaledLayout(form::View::Expanded, dpi);
    CalculateTheRatio();
    // The ratio's label fits its text in the font at this density.
    ExpectRatioLabelAsWideAs(Font(false, dpi).Extent(L"4").cx);
    SaveScreenshot(window_, "window-expanded-" + std::to_string(dpi) + "dpi.png");
}

// A move to a monitor of 150 % and back, as Windows announces it: the size
// the window will take there, then the new density and the place Windows
// chose. Wine never announces one, so the driver does.
TEST_F(DpiTest, TheWindowFollowsItsMonitorToAnotherDensityAndBack) {
    if (PrefixDpi() != 0) GTEST_SKIP() << "runs at the laid-out density";
    constexpr int kDpi = 144;
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));

    // The size it asks for there: the view's, scaled.
    const Remote<SIZE> size(process_.hProcess, SIZE{0, 0});
    EXPECT_TRUE(SendMessageW(window_, 0x02E4 /* WM_GETDPISCALEDSIZE */, MAKEWPARAM(kDpi, kDpi), size.Address()));
    const form::Size expanded = form::OuterSize(form::View::Expanded);
    EXPECT_EQ(size.Read().cx, MulDiv(expanded.width, kDpi, kLaidOutDpi));
    EXPECT_EQ(size.Read().cy, MulDiv(expanded.height, kDpi, kLaidOutDpi));

    RECT home{};
    GetWindowRect(window_, &home);
    const RECT there{100, 50, 100 + size.Read().cx, 50 + size.Read().cy};
    const auto moveTo = [&](int dpi, const RECT& suggested) {
        const Remote<RECT> rect(process_.hProcess, suggested);
        SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), rect.Address());
        RECT now{};
        GetWindowRect(window_, &now);
        EXPECT_TRUE(EqualRect(&now, &suggested)) << "at " << Describe(now);
    };

    moveTo(kDpi, there);
    ExpectScaledLayout(form::View::Expanded, kDpi);
    ExpectStretchedPicture();
    SaveScreenshot(window_, "window-expanded-moved-to-144dpi.png");
    // Back where it came from: exactly the laid-out window again.
    moveTo(kLaidOutDpi, home);
    ExpectLayout(form::View::Expanded);
    ExpectScaledLayout(form::View::Expanded, kLaidOutDpi);
    ExpectStretchedPicture();
    // The view still switches, at the laid-out sizes.
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Compact));
    ExpectLayout(form::View::Compact);
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));

    // The ratio's label fits its text in the font of each density.
    CalculateTheRatio();
    const int laidOutLabel = Font(false, kLaidOutDpi).Extent(L"4").cx;
    ExpectRatioLabelAsWideAs(laidOutLabel);
    moveTo(kDpi, there);
    EXPECT_EQ(LabelWidth(calc::Field::LabelRateBi), Font(false, kDpi).Extent(L"4").cx);
    moveTo(kLaidOutDpi, home);
    EXPECT_EQ(LabelWidth(calc::Field::LabelRateBi), laidOutLabel);
}

// Windows scales an unaware window as a bitmap, blurred; Wine scales none,
// so only the manifest itself shows what Windows will do.
TEST(DpiManifest, DeclaresThePerMonitorDensityToEveryWindows) {
    HMODULE program = LoadLibraryExW(WindowsPath(gProgram).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, resource)));
    const std::string manifest(bytes, SizeofResource(program, resource));
    FreeLibrary(program);
    for (const char* element : {
             // Windows 8.1: each monitor's; Windows 7 and 8: the system's.
             R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
             // Windows 10: each monitor's, the frame and the system's dialogs too.
             R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
         }) {
        EXPECT_NE(manifest.find(element), std::string::npos) << element << "\n" << manifest;
    }
}

} // namespace
