// SPDX-License-Identifier: MIT
// The picture of ImageMore as a bitmap a STATIC control can show.
#pragma once

#include "ImageMorePixels.h"

#include <windows.h>

namespace gbt4334::win {

// A 24-bit bitmap of the picture's pixels, at its own size or stretched to
// another (each pixel of the picture repeated, nothing blended, so that it
// stays as sharp and as opaque at any density); the caller deletes it.
HBITMAP CreateImageMoreBitmap(int width = kImageMoreSize, int height = kImageMoreSize);

} // namespace gbt4334::win
