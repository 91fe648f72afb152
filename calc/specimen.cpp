// SPDX-License-Identifier: MIT
#include "calc/specimen.h"

#include "calc/arithmetic.h"

namespace calc {

bool WidthFitsBore(float OD, float WT, float Width) {
    const Extended bore = Widen(OD) - Extended{2} * Widen(WT);
    return bore >= Widen(Width);
}

// The step order is part of the result: each step rounds to the extended
// precision, and only the final area is narrowed.
float SpecimenArea(float OD, float WT, float Long, float Width) {
    const Extended od = Widen(OD), wt = Widen(WT), length = Widen(Long), width = Widen(Width);

    const Extended q1 = Divide(width, od);
    const Extended a1 = ArcSin(q1);
    Extended t = (a1 * od) * length;           // outer face
    const Extended id = od - (Extended{2} * wt);
    const Extended q2 = Divide(width, id);
    const Extended a2 = ArcSin(q2);
    t = t + ((a2 * id) * length);              // inner face
    const Extended h = Sqrt((od * od) - (width * width));
    const Extended l = Sqrt((id * id) - (width * width));
    t = t + ((h - l) * length);                // the two cut faces
    t = t + ((wt * width) * Extended{2});      // the two end faces
    return NarrowToSingle(t);
}

float CorrosionRate(float earlier, float later, float area, float period) {
    const Extended lost = Widen(earlier) - Widen(later);
    Extended exposure = Widen(area) / 1000000;
    exposure = exposure * Widen(period);
    return NarrowToSingle(Divide(lost, exposure));
}

} // namespace calc
