// SPDX-License-Identifier: MIT
// gbt4334-calc.exe as Windows sees it: its version data (the project's
// version and maker, a description that names the tool) and its manifest.
#include "gbt4334/version.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Converts in two calls, the first only to learn the length. The source length is passed
// explicitly, so no terminator is counted and the result compares equal to a plain literal.
std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The build's path is a Linux one; Wine shows the Linux root as drive Z:.
const std::wstring kTool = Wide(std::string(GBT4334_CALC_PATH).starts_with('/') ? "Z:" GBT4334_CALC_PATH
                                                                                 : GBT4334_CALC_PATH);

class VersionData : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the queries below never see an
    // empty buffer.
    void SetUp() override {
        const DWORD size = GetFileVersionInfoSizeW(kTool.c_str(), nullptr);
        ASSERT_GT(size, 0u) << "no version data";
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(kTool.c_str(), 0, size, data_.data()));
    }
    // Looks in one language and code page block only; a key that is absent there gives an empty
    // string, which fails the comparison. The length counts the terminator, so "gbt4334-calc.exe"
    // reports 17 and 16 characters are copied.
    std::wstring String(const std::wstring& key) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\080403A8\\" + key;
        if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return {};
        return std::wstring(static_cast<const wchar_t*>(value), length - 1);
    }
    std::vector<char> data_;
};

TEST_F(VersionData, NamesTheToolItsVersionAndItsMaker) {
    EXPECT_EQ(String(L"FileDescription"), Wide(GBT4334_CALC_DESCRIPTION));
    // The comparison above would hold for whatever text the build defines; this one demands the
    // tool's name in it.
    EXPECT_NE(String(L"FileDescription").find(L"gbt4334-calc"), std::wstring::npos);
    EXPECT_EQ(String(L"FileVersion"), Wide(gbt4334::kVersion));
    EXPECT_EQ(String(L"ProductVersion"), Wide(gbt4334::kVersion));
    EXPECT_EQ(String(L"CompanyName"), Wide(std::string(gbt4334::kMakerName) + " " + gbt4334::kMakerEmail));
    EXPECT_EQ(String(L"OriginalFilename"), L"gbt4334-calc.exe");

    // The root block is the binary one, kept apart from the strings; the pointer leads into data_
    // and is not freed.
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &fixed, &length));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));
    const std::string version = std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(info->dwFileVersionLS)) + "." +
                                std::to_string(LOWORD(info->dwFileVersionLS));
    EXPECT_EQ(version, gbt4334::kVersion);
}

TEST(Manifest, RunsAsInvokerUnderTheToolsOwnIdentity) {
    // Mapped as data, the program's resources can be read without running its code or loading its
    // imports.
    HMODULE module = LoadLibraryExW(kTool.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    // The resource has no terminator to rely on, so its size bounds the copy, which must be made
    // before FreeLibrary unmaps the bytes.
    const std::string manifest(bytes, SizeofResource(module, resource));
    FreeLibrary(module);

    EXPECT_NE(manifest.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(std::string("version=\"") + gbt4334::kVersion + "\""), std::string::npos) << manifest;
    // The dot and the closing quote tie the match to the end of a longer quoted name.
    EXPECT_NE(manifest.find(".gbt4334-calc\""), std::string::npos) << manifest;
}

} // namespace
