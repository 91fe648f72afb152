// SPDX-License-Identifier: MIT
// Start to first paint of Windows window programs under Wine, as another
// program sees it: the time from CreateProcess until the program's window is
// visible and its client area shows the painted background and the frame of
// the first group box (client point 8, 42: its left edge, half-way down),
// read back from the window's pixels. The same condition for every program.
//
//   wine_first_paint PROGRAM IGNORED REFERENCE ROUNDS [OTHER...]
// (the arguments of tests/windows/window.sh's driver). Four programs:
// gbt4334.exe, the reference with every control of the window in the
// window's font ("REFERENCE controls font") and in the system's ("REFERENCE
// controls"), and the reference with one group box; then any OTHER builds of
// the window to compare, each named by its file. Runs one untimed round,
// then ROUNDS rounds, each in another order, and prints each start and the
// summary: every program's times, and the median of each round's ratio of
// gbt4334.exe (and of each OTHER) to each reference.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring WindowsPath(const std::string& path) {
    std::string text = path.starts_with('/') ? "Z:" + path : path;
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK Visit(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window) != FALSE && GetWindow(window, GW_OWNER) == nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleWindowOf(DWORD process) {
    Search search{process, nullptr};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The background painted, and the group box's frame drawn over it.
bool Painted(HWND window) {
    HDC dc = GetDC(window);
    if (dc == nullptr) return false;
    const COLORREF background = GetPixel(dc, 3, 3);
    const COLORREF frame = GetPixel(dc, 8, 42);
    ReleaseDC(window, dc);
    return background == GetSysColor(COLOR_BTNFACE) && frame != background && frame != CLR_INVALID;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds to the first paint, or a negative value if it never came.
double FirstPaint(const std::string& program, const wchar_t* arguments) {
    std::wstring commandLine = L"\"" + WindowsPath(program) + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) ==
        FALSE) {
        return -1;
    }
    double milliseconds = -1;
    HWND window = nullptr;
    for (;;) {
        QueryPerformanceCounter(&now);
        if (Seconds(start, now, frequency) > 60) break;
        if (window == nullptr) window = VisibleWindowOf(process.dwProcessId);
        if (window != nullptr && Painted(window)) {
            QueryPerformanceCounter(&now);
            milliseconds = Seconds(start, now, frequency) * 1000;
            break;
        }
        Sleep(1);
    }
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return milliseconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The values at a quarter and three quarters: the spread.
std::pair<double, double> Quartiles(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {values[n / 4], values[(3 * n) / 4]};
}

// A program's name in the figures: its file's, without the folder.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::atoi(argv[4]) < 1) {
        std::fprintf(stderr, "usage: %s PROGRAM IGNORED REFERENCE ROUNDS [OTHER...]\n", argv[0]);
        return 64;
    }
    struct Program {
        std::string path;
        const wchar_t* arguments;
        std::string name;
    };
    // The window first, then the three references, then the other builds.
    constexpr int kReferences = 3;
    std::vector<Program> programs = {
        {argv[1], L"", "gbt4334.exe"},
        {argv[3], L" controls font", "controls, font"},
        {argv[3], L" controls", "controls"},
        {argv[3], L"", "one group box"},
    };
    for (int i = 5; i < argc; ++i) programs.push_back({argv[i], L"", FileName(argv[i])});
    const int count = static_cast<int>(programs.size());
    const auto isWindow = [](int i) { return i == 0 || i > kReferences; };
    const int rounds = std::atoi(argv[4]);
    // One round untimed: the file cache and Wine's own caches warm up.
    for (const Program& program : programs) FirstPaint(program.path, program.arguments);
    std::vector<std::vector<double>> times(programs.size());
    // ratios[window][reference - 1]: per round.
    std::vector<std::vector<std::vector<double>>> ratios(programs.size(),
                                                         std::vector<std::vector<double>>(kReferences));
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> ms(programs.size());
        bool complete = true;
        for (int i = 0; i < count; ++i) {
            const auto which = static_cast<std::size_t>((round + i) % count);
            ms[which] = FirstPaint(programs[which].path, programs[which].arguments);
            complete = complete && ms[which] >= 0;
        }
        // A start that never painted within the limit makes the round
        // worthless: counted and left out.
        if (!complete) {
            std::printf("round %2d: a program did not paint within 60 s; left out\n", round + 1);
            ++lost;
            continue;
        }
        std::printf("round %2d:", round + 1);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            std::printf(" %s %7.1f ms%s", programs[i].name.c_str(), ms[i], i + 1 < programs.size() ? "," : "\n");
            times[i].push_back(ms[i]);
        }
        for (int i = 0; i < count; ++i) {
            if (!isWindow(i)) continue;
            for (int r = 1; r <= kReferences; ++r) {
                ratios[static_cast<std::size_t>(i)][static_cast<std::size_t>(r - 1)].push_back(
                    ms[static_cast<std::size_t>(i)] / ms[static_cast<std::size_t>(r)]);
            }
        }
    }
    if (lost == rounds) return 1;
    std::printf("first paint under Wine, %d rounds (%d left out), interleaved:\n", rounds - lost, lost);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const auto [low, high] = Quartiles(times[i]);
        std::printf("  %-36s median %7.1f ms, quartiles %7.1f to %7.1f ms, min %7.1f ms\n", programs[i].name.c_str(),
                    Median(times[i]), low, high, *std::min_element(times[i].begin(), times[i].end()));
    }
    for (int i = 0; i < count; ++i) {
        if (!isWindow(i)) continue;
        for (int r = kReferences; r >= 1; --r) {
            const std::vector<double>& each = ratios[static_cast<std::size_t>(i)][static_cast<std::size_t>(r - 1)];
            const auto [low, high] = Quartiles(each);
            std::printf("  median of per-round ratios %s / %-14s %.3f (quartiles %.3f to %.3f)\n",
                        programs[static_cast<std::size_t>(i)].name.c_str(),
                        (programs[static_cast<std::size_t>(r)].name + ":").c_str(), Median(each), low, high);
        }
    }
    return 0;
}
