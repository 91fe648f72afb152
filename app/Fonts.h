// SPDX-License-Identifier: MIT
// The window's font: Tahoma at a character height of 11 pixels (8 points at
// 96 pixels per inch), with a CJK font for the Chinese.
#pragma once

#include <QFont>
#include <QString>

namespace gbt4334 {

// Where Debian's fonts-wine keeps its Tahoma: in Wine's own folder, which
// fontconfig does not search.
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts/";

// Makes Tahoma available to this program: an installed Tahoma as it is, else
// Wine's copy registered for this process alone. Returns the family the
// window uses: "Tahoma", or the system's sans-serif when there is none.
// Call once, after the application object exists and before any window.
QString PrepareWindowFont();

// The window's font at pixel size 11: the family of PrepareWindowFont, then
// the CJK families whose glyph shapes are Simplified Chinese, so the Chinese
// does not fall back to another region's shapes.
QFont WindowFont();

} // namespace gbt4334
