// SPDX-License-Identifier: MIT
#include "RegionalSettings.h"

#include "DecimalSeparator.h"

namespace gbt4334::win {

char DecimalSeparatorNow() { return gbt4334::SystemDecimalSeparator(); }

} // namespace gbt4334::win
