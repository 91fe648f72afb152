#include "RegionalSettings.h"

#include "DecimalSeparator.h"

namespace gbt4334::win {
namespace {

// One window per process, on one thread.
char standIn = 0;

UINT Registered(const wchar_t* name) { return RegisterWindowMessageW(name); }

} // namespace

bool AnnouncesNewSettings(UINT message) {
    static const UINT taskbarCreated = Registered(L"TaskbarCreated");
    return message == WM_SETTINGCHANGE || (taskbarCreated != 0 && message == taskbarCreated);
}

char DecimalSeparatorNow() { return standIn != 0 ? standIn : gbt4334::SystemDecimalSeparator(); }

bool TakeStandInSeparator(UINT message, WPARAM wParam) {
    static const UINT standInMessage = Registered(kStandInSeparatorMessage);
    if (standInMessage == 0 || message != standInMessage) return false;
    // A single character, as the regional settings' own symbol must be.
    standIn = wParam > 0 && wParam < 0x80 ? static_cast<char>(wParam) : 0;
    return true;
}

} // namespace gbt4334::win
