// SPDX-License-Identifier: MIT
// What a screen reader hears of the window: every field by its own name, the
// picture by its tool tip, the ratio by its text, through the system's
// accessibility interface from another process, as a screen reader asks.
#include "WindowDriver.h"

#include <objbase.h>
#include <oleacc.h>

#include <optional>

namespace {

using namespace window_driver;

// Calls COM for the test's thread, as a screen reader's process does.
class AccessibleTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        com_ = true;
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        if (com_) CoUninitialize();
    }

    bool com_ = false;
};

VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// What one accessible object tells of itself.
struct Answers {
    std::optional<std::wstring> name; // none: no name
    long role = -1;
    std::optional<std::wstring> value;
};

Answers Ask(IAccessible* object) {
    Answers answers;
    BSTR name = nullptr;
    if (object->get_accName(Self(), &name) == S_OK && name != nullptr) answers.name = std::wstring(name, SysStringLen(name));
    SysFreeString(name);
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(Self(), &role)) && role.vt == VT_I4) answers.role = role.lVal;
    VariantClear(&role);
    BSTR value = nullptr;
    if (object->get_accValue(Self(), &value) == S_OK && value != nullptr) {
        answers.value = std::wstring(value, SysStringLen(value));
    }
    SysFreeString(value);
    return answers;
}

// What the window's process answers, as a screen reader reaches it.
std::optional<Answers> AskTheWindow(HWND control) {
    IAccessible* object = nullptr;
    const HRESULT result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&object));
    if (FAILED(result) || object == nullptr) {
        ADD_FAILURE() << "AccessibleObjectFromWindow: 0x" << std::hex << static_cast<unsigned long>(result);
        return std::nullopt;
    }
    Answers answers = Ask(object);
    object->Release();
    return answers;
}

// What the system alone would answer: its own object for the control, made
// here, which never asks the window's process.
std::optional<Answers> AskTheSystem(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        return std::nullopt;
    }
    Answers answers = Ask(object);
    object->Release();
    return answers;
}

std::string Utf8(const std::optional<std::wstring>& text) {
    if (!text) return "(no name)";
    std::string utf8(text->size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text->data(), static_cast<int>(text->size()),
                                                             utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                                             nullptr)));
    return utf8;
}

TEST_F(AccessibleTest, EveryNamedControlAnswersToItsNameInTheSystemsRole) {
    // A text in every field: the system would name a field by it.
    for (const calc::Field field : calc::kEditFields) SetText(field, "25");
    std::size_t named = 0;
    for (const form::Control& control : form::kControls) {
        const std::string_view name = form::AccessibleName(control);
        if (name.empty()) continue;
        ++named;
        SCOPED_TRACE(std::string(control.name));
        HWND child = Control(control.name);
        const std::optional<Answers> ours = AskTheWindow(child);
        const std::optional<Answers> system = AskTheSystem(child);
        ASSERT_TRUE(ours.has_value()) << "no accessible object";
        ASSERT_TRUE(system.has_value());
        EXPECT_EQ(ours->name, Wide(name)) << Utf8(ours->name);
        // Everything else is the system's: the role, and a field's text as
        // its value.
        EXPECT_EQ(ours->role, system->role);
        EXPECT_EQ(ours->value, system->value);
        if (control.kind == form::Kind::Edit) {
            EXPECT_EQ(ours->role, ROLE_SYSTEM_TEXT);
            EXPECT_EQ(TextOf(child), L"25");
        }
    }
    // The twenty fields and the picture: a description without names would
    // pass the loop above unnoticed.
    EXPECT_EQ(named, calc::kEditFields.size() + 1);
}

TEST_F(AccessibleTest, TheRatioAnswersToTheTextItShowsNow) {
    using F = calc::Field;
    HWND ratio = Control(F::LabelRateBi);
    const std::optional<Answers> before = AskTheWindow(ratio);
    ASSERT_TRUE(before.has_value());
    EXPECT_FALSE(before->name.has_value()) << Utf8(before->name);

    Fill(calc::kAsDelivered, {"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"});
    Click("BtnOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::EditRate) == L"31.46/31.46"; })) << OpenBox();
    ClickPicture();
    ASSERT_TRUE(WaitForView(form::View::Expanded));
    Fill(calc::kSensitized, {"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"});
    Click("BtnAddOK");
    ASSERT_TRUE(WaitFor([&] { return Text(F::LabelRateBi) == L"4"; })) << OpenBox();

    const std::optional<Answers> after = AskTheWindow(ratio);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->name, std::optional<std::wstring>(L"4")) << Utf8(after->name);
    EXPECT_EQ(after->role, AskTheSystem(ratio)->role);
}

} // namespace
