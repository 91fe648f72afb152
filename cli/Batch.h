// SPDX-License-Identifier: MIT
// A batch: one independent calculation per CSV row, streamed row by row.
#pragma once

#include "cli/Csv.h"
#include "cli/Output.h"

namespace gbt4334::cli {

struct BatchOptions {
    char decimalSeparator = '.';
    char delimiter = ',';
    bool details = false; // append the area and the stored rates of each row
};

// Reads the header and every row from `reader` and writes one output row
// per input row, in order. Returns 0 when every row succeeded, 1 when any
// did not, 64 (after a line on standard error) when the header is malformed.
int RunBatch(CsvReader& reader, Output& out, const BatchOptions& options);

} // namespace gbt4334::cli
