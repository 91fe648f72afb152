// SPDX-License-Identifier: MIT
// The installer and what it leaves, seen from inside the Wine prefix it ran in,
// as Windows shows them: files, the Apps & Features entry, the Start-menu
// shortcut, the window it starts, and after the uninstaller nothing of these.
//
//   installed_test.exe --gtest_filter=Setup.*       SETUP.exe ICON.ico
//   installed_test.exe --gtest_filter=Installed.*
//   installed_test.exe --gtest_filter=Uninstalled.*
//
// The install folder and the Start menu are the all-users ones: the installer
// installs per machine.
#include "form/Window.h"

#include <gtest/gtest.h>

#include <windows.h>
// After <windows.h>:
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring Wide(std::string_view text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The build's paths are Linux ones; Wine shows the Linux root as drive Z:.
std::wstring WindowsPath(const std::string& path) { return Wide(path.starts_with('/') ? "Z:" + path : path); }

// The installer and the icon it must carry, from the command line.
std::string gSetup;
std::string gIcon;

// The name in Apps & Features, as the lab knows the program.
const std::wstring kDisplayName = L"GB/T4334.4晶间腐蚀计算";
const std::wstring kVersion = Wide(GBT4334_VERSION);
const std::wstring kMaker = Wide(GBT4334_MAKER);
const std::wstring kShortcutName = Wide(GBT4334_SHORTCUT_NAME);
const std::wstring kGuideShortcutName = Wide(GBT4334_GUIDE_SHORTCUT_NAME);
const std::wstring kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" GBT4334_INSTALL_KEY;

std::filesystem::path KnownFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

std::filesystem::path InstallFolder() { return KnownFolder(CSIDL_PROGRAM_FILES) / GBT4334_INSTALL_DIRECTORY; }
std::filesystem::path StartMenuFolder() { return KnownFolder(CSIDL_COMMON_PROGRAMS) / kShortcutName; }
std::filesystem::path Shortcut() { return StartMenuFolder() / (kShortcutName + L".lnk"); }
std::filesystem::path GuideShortcut() { return StartMenuFolder() / (kGuideShortcutName + L".lnk"); }

// A string value of HKLM, or nothing when the key or the value is not there.
std::optional<std::wstring> MachineString(const std::wstring& key, const wchar_t* name) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, value.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

bool MachineKeyExists(const std::wstring& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

// Every file and folder under a folder, relative to it, "/" between names.
std::set<std::wstring> Tree(const std::filesystem::path& folder) {
    std::set<std::wstring> tree;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        tree.insert(entry.path().lexically_relative(folder).generic_wstring());
    return tree;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Polls until the condition holds or the limit passes.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The ids of the processes whose program has this name, in this prefix.
std::vector<DWORD> ProcessesNamed(const std::wstring& name) {
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (Lower(entry.szExeFile) == Lower(name)) ids.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}

// ---- The installer itself -------------------------------------------------

TEST(Setup, CarriesTheVersionDataOfTheProject) {
    const std::wstring setup = WindowsPath(gSetup);
    const DWORD size = GetFileVersionInfoSizeW(setup.c_str(), nullptr);
    ASSERT_GT(size, 0u) << "no version data";
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(setup.c_str(), 0, size, data.data()));

    struct Translation {
        WORD language, codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                               &length));
    ASSERT_GE(length, sizeof(Translation));
    wchar_t block[32];
    swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", translations[0].language, translations[0].codePage);
    const auto value = [&](const std::wstring& key) -> std::wstring {
        void* text = nullptr;
        UINT chars = 0;
        if (!VerQueryValueW(data.data(), (block + key).c_str(), &text, &chars) || chars == 0) return {};
        return std::wstring(static_cast<const wchar_t*>(text), chars - 1);
    };
    EXPECT_EQ(value(L"ProductName"), kDisplayName);
    EXPECT_EQ(value(L"ProductVersion"), kVersion);
    EXPECT_EQ(value(L"FileVersion"), kVersion);
    EXPECT_EQ(value(L"CompanyName"), kMaker);

    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    wchar_t numbers[64];
    swprintf(numbers, 64, L"%u.%u.%u.%u", HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
             HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
    EXPECT_EQ(numbers, kVersion);
}

// The icon group of the installer holds the program's icon: every image of
// the .ico, at its size and colour depth, byte for byte.
TEST(Setup, CarriesTheProgramsIcon) {
    std::ifstream file(std::filesystem::path(WindowsPath(gIcon)), std::ios::binary);
    const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(ico.size(), 6u);
    const auto word = [](const unsigned char* p) { return static_cast<unsigned>(p[0] | p[1] << 8); };
    const auto dword = [&](const unsigned char* p) { return word(p) | word(p + 2) << 16; };
    const unsigned count = word(&ico[4]);
    ASSERT_GE(ico.size(), 6 + 16 * std::size_t{count});

    HMODULE setup = LoadLibraryExW(WindowsPath(gSetup).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(setup, nullptr);
    // NSIS keeps one icon group, the installer's, under ID 103.
    HRSRC group = FindResourceW(setup, MAKEINTRESOURCEW(103), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr) << "no icon group";
    const auto* directory = static_cast<const unsigned char*>(LockResource(LoadResource(setup, group)));
    ASSERT_EQ(word(directory + 4), count) << "images in the installer's icon";
    for (unsigned i = 0; i < count; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const unsigned char* inIco = &ico[6 + 16 * i];
        const unsigned char* inSetup = directory + 6 + 14 * i;  // GRPICONDIRENTRY: 12 bytes and an ID
        EXPECT_EQ(inSetup[0], inIco[0]) << "width";
        EXPECT_EQ(inSetup[1], inIco[1]) << "height";
        EXPECT_EQ(word(inSetup + 6), word(inIco + 6)) << "bits per pixel";
        const unsigned size = dword(inIco + 8), offset = dword(inIco + 12);
        ASSERT_LE(std::size_t{offset} + size, ico.size());
        HRSRC image = FindResourceW(setup, MAKEINTRESOURCEW(word(inSetup + 12)), MAKEINTRESOURCEW(3));  // RT_ICON
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(SizeofResource(setup, image), size);
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(setup, image)));
        EXPECT_TRUE(std::equal(bytes, bytes + size, ico.begin() + offset)) << "the image's bytes";
    }
    FreeLibrary(setup);
}

// ---- After a silent install ----------------------------------------------

TEST(Installed, PutsTheProgramsIntoProgramFiles) {
    const std::set<std::wstring> expected{L"README.txt",
                                          L"LICENSE.txt",
                                          L"THIRD-PARTY-NOTICES.txt",
                                          L"Uninstall.exe",
                                          L"bin",
                                          L"bin/gbt4334.exe",
                                          L"bin/gbt4334-calc.exe",
                                          L"doc",
                                          L"doc/user-guide.en.html",
                                          L"doc/user-guide.zh-CN.html"};
    EXPECT_EQ(Tree(InstallFolder()), expected) << InstallFolder();
}

TEST(Installed, RegistersInAppsAndFeatures) {
    const std::wstring folder = InstallFolder().wstring();
    struct Case {
        const wchar_t* name;
        std::wstring value;
    };
    const Case cases[] = {
        {L"DisplayName", kDisplayName},
        {L"DisplayVersion", kVersion},
        {L"Publisher", kMaker},
        {L"DisplayIcon", folder + L"\\bin\\gbt4334.exe"},
        {L"UninstallString", L"\"" + folder + L"\\Uninstall.exe\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        EXPECT_EQ(MachineString(kUninstallKey, c.name), c.value);
    }
}

// The target of a shortcut, and the icon it names (empty when it names none).
struct ShortcutFile {
    std::wstring target;
    std::wstring icon;
};

ShortcutFile ReadShortcut(const std::filesystem::path& path) {
    ShortcutFile result;
    EXPECT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
                wchar_t target[MAX_PATH] = {};
                if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) result.target = target;
                wchar_t icon[MAX_PATH] = {};
                int index = -1;
                if (SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &index))) result.icon = icon;
            } else {
                ADD_FAILURE() << "cannot read " << path;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return result;
}

// The Start-menu folder of every user holds the window's shortcut, the user
// guide's and the uninstaller's; the window's points at the installed program
// and shows its icon (the program's own, when the shortcut names none).
TEST(Installed, PutsTheWindowAndTheGuideIntoTheStartMenu) {
    const std::set<std::wstring> expected{kShortcutName + L".lnk", kGuideShortcutName + L".lnk", L"Uninstall.lnk"};
    EXPECT_EQ(Tree(StartMenuFolder()), expected) << StartMenuFolder();

    const ShortcutFile window = ReadShortcut(Shortcut());
    EXPECT_EQ(Lower(window.target), Lower((InstallFolder() / L"bin" / L"gbt4334.exe").wstring()));
    if (!window.icon.empty()) {
        EXPECT_EQ(Lower(window.icon), Lower(window.target)) << "icon of another file";
    }
    // The shortcut's program carries the icon group MAINICON.
    HMODULE program = LoadLibraryExW(window.target.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(FindResourceW(program, L"MAINICON", MAKEINTRESOURCEW(14)), nullptr);
    FreeLibrary(program);

    // 用户指南 opens the Chinese guide, which is installed.
    const ShortcutFile guide = ReadShortcut(GuideShortcut());
    const std::filesystem::path installedGuide = InstallFolder() / L"doc" / L"user-guide.zh-CN.html";
    EXPECT_EQ(Lower(guide.target), Lower(installedGuide.wstring()));
    EXPECT_TRUE(std::filesystem::exists(installedGuide));
}

// Opening the shortcut, as a click in the Start menu does, shows the window;
// it is the installed program's, and closing it ends the program with 0.
TEST(Installed, TheShortcutStartsTheWindow) {
    const std::wstring shortcut = Shortcut().wstring();
    SHELLEXECUTEINFOW run{};
    run.cbSize = sizeof run;
    run.fMask = SEE_MASK_NOASYNC;
    run.lpVerb = L"open";
    run.lpFile = shortcut.c_str();
    run.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExW(&run)) << "cannot open " << Shortcut();

    const std::wstring caption = Wide(form::kCaption);
    HWND window = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = FindWindowW(nullptr, caption.c_str());
            return window != nullptr && IsWindowVisible(window);
        },
        std::chrono::seconds(120)))
        << "no window shown with the caption";

    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
    ASSERT_NE(process, nullptr);
    wchar_t image[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    ASSERT_TRUE(QueryFullProcessImageNameW(process, 0, image, &length));
    EXPECT_EQ(Lower(image), Lower((InstallFolder() / L"bin" / L"gbt4334.exe").wstring()));

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process, 120000), WAIT_OBJECT_0) << "the window did not close";
    DWORD status = 1;
    GetExitCodeProcess(process, &status);
    EXPECT_EQ(status, 0u);
    CloseHandle(process);
}

// ---- After a silent uninstall ---------------------------------------------

// The uninstaller copies itself into the temporary folder, starts the copy and
// returns at once; the copy ("Un.exe" in NSIS 3, "Au_.exe" in NSIS 2) removes
// everything, the PATH entry last. Wait for it to end, then look.
TEST(Uninstalled, LeavesNoFileShortcutOrEntry) {
    EXPECT_TRUE(WaitFor([] { return ProcessesNamed(L"Un.exe").empty() && ProcessesNamed(L"Au_.exe").empty(); },
                        std::chrono::seconds(300)))
        << "the uninstaller is still at work";
    EXPECT_TRUE(WaitFor([] { return !std::filesystem::exists(InstallFolder()); }, std::chrono::seconds(60)))
        << InstallFolder() << " holds: " << Tree(InstallFolder()).size() << " entries";
    EXPECT_FALSE(std::filesystem::exists(StartMenuFolder())) << StartMenuFolder();
    EXPECT_FALSE(MachineKeyExists(kUninstallKey));
    EXPECT_FALSE(MachineKeyExists(L"Software\\" + kMaker)) << "the maker's key";
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 3) {
        gSetup = argv[1];
        gIcon = argv[2];
    }
    return RUN_ALL_TESTS();
}
