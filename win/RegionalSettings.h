// SPDX-License-Identifier: MIT
// When and how the window reads the decimal symbol of the user's regional
// settings again while it runs.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// True for the system's announcements after which the regional settings may
// differ: a change of settings, and a new taskbar (the shell restarted,
// possibly with other settings).
bool AnnouncesNewSettings(UINT message);

// The decimal separator of the regional settings now: the one place the
// window reads it, at start and after each announcement
// (DecimalSeparatorNow.cpp). Wine answers every process from the settings
// it read at start, so its tests build the window with a stand-in of their
// own in place of that file.
char DecimalSeparatorNow();

} // namespace gbt4334::win
