// SPDX-License-Identifier: MIT
// Checked extended arithmetic: each operation that the processor would fault
// on raises the matching error instead, so no NaN or infinity ever enters a
// value and no pending fault is left behind.
#pragma once

#include "calc/extended.h"

namespace calc {

// a / b. Throws EZeroDivide when b is zero and a is not, EInvalidOp when both are.
Extended Divide(Extended a, Extended b);

// The correctly rounded square root; throws EInvalidOp for x < 0 (Sqrt(-0) is -0).
Extended Sqrt(Extended x);

// The angle in radians, -pi/2 .. pi/2, whose sine is x, correctly rounded
// (calc/arcsin.h): the same bits on every processor; +-pi/2 at +-1. Throws
// EInvalidOp for |x| > 1, where the cosine Sqrt(1 - x * x) has no real value.
Extended ArcSin(Extended x);

// Narrows to single precision, nearest with ties to even. Throws EOverflow
// when |x| is 2^128 - 2^103 or more, the first magnitude that would round to
// infinity.
float NarrowToSingle(Extended x);

} // namespace calc
