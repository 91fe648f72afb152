// SPDX-License-Identifier: MIT
// The specimen's arithmetic: width test, surface area, corrosion rate.
#pragma once

namespace calc {

// The strip must fit inside the tube's bore: OD - 2 * WT >= Width, with the
// bore taken at the extended precision and never narrowed.
bool WidthFitsBore(float OD, float WT, float Width);

// The surface area of a strip cut lengthwise from a tube between two parallel
// planes Width apart, symmetric about the axis, Long long: outer and inner arc
// faces, the two cut faces and the two end faces. Throws EZeroDivide,
// EInvalidOp or EOverflow at the failing step.
float SpecimenArea(float OD, float WT, float Long, float Width);

// Mass lost per unit of area per unit of time:
// (earlier - later) / ((area / 1000000) * period).
// Throws EZeroDivide, EInvalidOp or EOverflow at the failing step.
float CorrosionRate(float earlier, float later, float area, float period);

} // namespace calc
