// Start to first paint of Windows window programs under Wine, as another
// program sees it: the time from CreateProcess until the program's window is
// visible and its client area shows the painted background and the frame of
// the first group box (client point 8, 42: its left edge, half-way down),
// read back from the window's pixels. The same condition for every program.
//
//   wine_first_paint PROGRAM IGNORED REFERENCE ROUNDS
// (the arguments of tests/windows/window.sh's driver). Four programs:
// gbt4334.exe, the reference with every control of the window in the
// window's font ("REFERENCE controls font") and in the system's ("REFERENCE
// controls"), and the reference with one group box. Runs one untimed round,
// then ROUNDS rounds, each in another order, and prints each start and the
// summary.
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::atoi(argv[4]) < 1) {
        std::fprintf(stderr, "usage: %s PROGRAM IGNORED REFERENCE ROUNDS\n", argv[0]);
        return 64;
    }
    struct Program {
        std::string path;
        const wchar_t* arguments;
        const char* name;
    };
    const Program programs[] = {
        {argv[1], L"", "gbt4334.exe"},
        {argv[3], L" controls font", "controls, font"},
        {argv[3], L" controls", "controls"},
        {argv[3], L"", "one group box"},
    };
    constexpr int kPrograms = 4;
    const int rounds = std::atoi(argv[4]);
    // One round untimed: the file cache and Wine's own caches warm up.
    for (const Program& program : programs) FirstPaint(program.path, program.arguments);
    std::vector<double> times[kPrograms], ratios[kPrograms];
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        double ms[kPrograms];
        bool complete = true;
        for (int i = 0; i < kPrograms; ++i) {
            const int which = (round + i) % kPrograms;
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
        for (int i = 0; i < kPrograms; ++i) {
            std::printf(" %s %7.1f ms%s", programs[i].name, ms[i], i + 1 < kPrograms ? "," : "\n");
            times[i].push_back(ms[i]);
        }
        for (int i = 1; i < kPrograms; ++i) ratios[i].push_back(ms[0] / ms[i]);
    }
    if (lost == rounds) return 1;
    std::printf("first paint under Wine, %d rounds (%d left out), interleaved:\n", rounds - lost, lost);
    for (int i = 0; i < kPrograms; ++i) {
        const auto [low, high] = Quartiles(times[i]);
        std::printf("  %-14s median %7.1f ms, quartiles %7.1f to %7.1f ms, min %7.1f ms\n", programs[i].name,
                    Median(times[i]), low, high, *std::min_element(times[i].begin(), times[i].end()));
    }
    for (int i = kPrograms - 1; i >= 1; --i) {
        const auto [low, high] = Quartiles(ratios[i]);
        std::printf("  median of per-round ratios gbt4334.exe / %-14s %.3f (quartiles %.3f to %.3f)\n",
                    (std::string(programs[i].name) + ":").c_str(), Median(ratios[i]), low, high);
    }
    return 0;
}
