// The window's two views as outer sizes, frame included, and the frame those
// sizes assume. On Linux the window manager owns the frame, so the window
// holds its client area fixed at outer size minus kAssumedFrame: 244 x 250
// compact, 477 x 297 expanded. The sizes are logical pixels: under Qt's
// high-DPI scaling the window grows with its controls instead of clipping them.
#pragma once

#include <QSize>

namespace gbt4334 {

inline constexpr QSize kCompactOuterSize{250, 282};
inline constexpr QSize kExpandedOuterSize{483, 329};
inline constexpr QSize kAssumedFrame{6, 32}; // 3 pixels each side; caption bar and borders

} // namespace gbt4334
