// SPDX-License-Identifier: MIT
// The start-up steps that the program and its tests share.
#pragma once

#include <QIcon>

namespace gbt4334 {

// After the application object exists and before the window is created:
// the application title "提示" for the boxes, and the window's font.
void PrepareApplication();

// Whether the user chose a widget style: QT_STYLE_OVERRIDE, or -style /
// --style on the command line (read before QApplication takes it away).
bool StyleChosenByUser(int argc, const char* const* argv);

// Unless the user chose a style: Fusion, the style the window's fixed sizes
// were measured with, whatever style the desktop's platform theme brings.
void KeepMeasuredStyle(bool styleChosenByUser);

// The program's icon from the resources :/icons/gbt4334-<N>.png, each size
// that is there; a null icon when none is.
QIcon ProgramIcon();

// Whether a window can be opened: a display is named, or Qt's platform is
// chosen explicitly (QT_QPA_PLATFORM).
bool DisplayAvailable();

} // namespace gbt4334
