// SPDX-License-Identifier: MIT
// The text of calc/arcsin_table.h, computed with MPFR: the arcsine's
// coefficient table, the bound of what its polynomials leave out, and pi/2 to
// the precision of the slowest stage. The generator program prints it; a proof
// test checks that the committed file is exactly this text.
#pragma once

#include <string>

namespace proof {

std::string ArcSinTableSource();

} // namespace proof
