// The picture of ImageMore as a bitmap a STATIC control can show.
#pragma once

#include <windows.h>

namespace gbt4334::win {

// A 24-bit bitmap of the picture's pixels; the caller deletes it.
HBITMAP CreateImageMoreBitmap();

} // namespace gbt4334::win
