// SPDX-License-Identifier: MIT
// Prints calc/arcsin_table.h (see arcsin_table_source.h).
#include "arcsin_table_source.h"

#include <cstdio>

int main() { return std::fputs(proof::ArcSinTableSource().c_str(), stdout) < 0 ? 1 : 0; }
