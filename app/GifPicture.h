// SPDX-License-Identifier: MIT
// Reads a GIF's first frame for display.
#pragma once

#include <QByteArray>
#include <QImage>

// The first frame of the GIF, every pixel in the colour that the frame's
// colour table gives it, the transparent index included: the picture is
// drawn opaque, not blended with what lies behind it. A null image when the
// data is not a GIF that Qt can read.
QImage OpaqueFirstFrame(const QByteArray& gif);
