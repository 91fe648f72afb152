// SPDX-License-Identifier: MIT
// A second reader of the command-line tool's CSV, for the fuzzer: the whole
// input in memory, read in one plain pass straight from the grammar the
// tool's reader documents (RFC 4180; LF or CRLF ends a line, a lone CR is
// data; blank lines are no records; a faulty record is returned with its
// first fault and reading goes on at the next line end outside quotes; a
// record longer than the limit loses its fields).
#pragma once

#include "cli/Csv.h"

#include <string_view>
#include <vector>

namespace proof {

struct CsvReading {
    std::vector<gbt4334::cli::CsvRecord> records;
    bool byteOrderMark = false;
};

CsvReading ReadCsvPlainly(std::string_view input, char delimiter);

} // namespace proof
