// SPDX-License-Identifier: MIT
#include "RegionalSettings.h"

namespace gbt4334::win {

bool AnnouncesNewSettings(UINT message) {
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    // A failed registration gives 0, which without the check would match every WM_NULL, also 0.
    return message == WM_SETTINGCHANGE || (taskbarCreated != 0 && message == taskbarCreated);
}

} // namespace gbt4334::win
