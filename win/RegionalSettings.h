// When and how the window reads the decimal symbol of the user's regional
// settings again while it runs.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// True for the system's announcements after which the regional settings may
// differ: a change of settings, and a new taskbar (the shell restarted,
// possibly with other settings).
bool AnnouncesNewSettings(UINT message);

// The decimal separator of the regional settings now, or the stand-in.
char DecimalSeparatorNow();

// The stand-in for the regional settings' symbol: the registered message
// kStandInSeparatorMessage with the character in wParam (0 withdraws it).
// Wine answers every process from the settings it read at start, so a test
// cannot change what a running window reads; the stand-in lets it, and the
// window still takes it only at the next announcement. Any process that
// could send it could as well type into the fields. Returns true if the
// message was the stand-in's.
bool TakeStandInSeparator(UINT message, WPARAM wParam);

inline constexpr wchar_t kStandInSeparatorMessage[] = L"gbt4334 stand-in decimal symbol";

} // namespace gbt4334::win
