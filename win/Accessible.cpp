// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include "Subclass.h"
#include "SystemLibrary.h"

#include "text/Utf16_windows.h"
#include "form/Queries.h"

#include <oleacc.h>

#include <atomic>
#include <utility>

namespace gbt4334::win {
namespace {

// What answering a screen reader takes: the system's accessible objects and
// COM, loaded the first time one asks (in the window's thread, which answers
// every question), since most runs of the program never meet a screen reader
// and loading them would cost every start its time.
struct ScreenReaderSide {
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocStringLen) allocString = nullptr;

    static const ScreenReaderSide& Loaded() {
        static const ScreenReaderSide side = [] {
            ScreenReaderSide loaded;
            HMODULE com = SystemModule(L"ole32.dll");
            const auto initialize = ProcedureOf<decltype(&CoInitializeEx)>(com, "CoInitializeEx");
            // Kept for the life of the thread: the objects handed out live on.
            if (initialize == nullptr || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) return loaded;
            HMODULE accessibility = SystemModule(L"oleacc.dll");
            loaded.createStandard =
                ProcedureOf<decltype(&CreateStdAccessibleObject)>(accessibility, "CreateStdAccessibleObject");
            loaded.lresultFromObject = ProcedureOf<decltype(&LresultFromObject)>(accessibility, "LresultFromObject");
            loaded.allocString =
                ProcedureOf<decltype(&SysAllocStringLen)>(SystemModule(L"oleaut32.dll"), "SysAllocStringLen");
            return loaded;
        }();
        return side;
    }
    bool Ready() const { return createStandard != nullptr && lresultFromObject != nullptr && allocString != nullptr; }
};

// How a control is named: a fixed name, or its text when asked.
struct Naming {
    bool byText = false;
    std::wstring name;
};

std::wstring NameNow(HWND control, const Naming& naming) {
    if (!naming.byText) return naming.name;
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's accessible object of a control with its own name in place of
// the system's; every other question goes to the system's object.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, std::wstring name) : standard_(standard), name_(std::move(name)) {
        standard_->AddRef();
    }
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown. (__uuidof, not IID_IAccessible: MinGW's oleacc import library
    // gives that name to a code thunk of the DLL's export.) The interfaces we implement are ours; any other (IOleWindow,
    // IEnumVARIANT, IServiceProvider) is the system object's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) || IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible: the name is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return standard_->get_accName(child, name);
        if (name == nullptr) return E_POINTER;
        if (name_.empty()) {
            *name = nullptr;
            return S_FALSE;
        }
        *name = ScreenReaderSide::Loaded().allocString(name_.data(), static_cast<UINT>(name_.size()));
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // The name is the window's to give: nobody else sets it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT /*child*/, BSTR /*name*/) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ~NamedAccessible() { standard_->Release(); }

    IAccessible* standard_;
    std::wstring name_;
    std::atomic<ULONG> references_{1};
};

// The behaviour's data is its Naming, which goes with the control.
LRESULT NamingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const Chain& chain) {
    const auto* naming = reinterpret_cast<const Naming*>(chain.Data());
    // The object ID is a DWORD, whatever the width of lParam.
    if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT &&
        ScreenReaderSide::Loaded().Ready()) {
        const ScreenReaderSide& side = ScreenReaderSide::Loaded();
        IAccessible* standard = nullptr;
        if (SUCCEEDED(side.createStandard(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard)))) {
            auto* named = new NamedAccessible(standard, NameNow(control, *naming));
            standard->Release();
            // LresultFromObject holds its own reference for the asker.
            const LRESULT result = side.lresultFromObject(__uuidof(IAccessible), wParam, named);
            named->Release();
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        const LRESULT result = chain.Next(message, wParam, lParam);
        delete naming;
        return result;
    }
    return chain.Next(message, wParam, lParam);
}

void Install(HWND control, Naming naming) {
    if (control == nullptr) return;
    auto* data = new Naming(std::move(naming));
    if (!Attach(control, &NamingProc, reinterpret_cast<LONG_PTR>(data))) delete data;
}

} // namespace

void NameForScreenReaders(HWND control, const form::Control& description) {
    const std::string_view name = form::AccessibleName(description);
    if (!name.empty()) {
        Install(control, Naming{false, text::WideFromUtf8(name)});
    } else if (description.kind == form::Kind::Label && description.field.has_value()) {
        Install(control, Naming{true, {}});
    }
}

} // namespace gbt4334::win
