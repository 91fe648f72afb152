// SPDX-License-Identifier: MIT
// The batch's input: a file or standard input, read as it arrives.
#pragma once

#include "cli/Csv.h"
#include "cli/Output.h"

#include <stdexcept>
#include <string>

namespace gbt4334::cli {

class ReadError : public std::runtime_error {
public:
    explicit ReadError(int errorNumber);
};

// Opens the named file for reading ("-": standard input). Returns
// the descriptor, or -1 with errno set. On Windows a `wideName`, the name as
// the user gave it, is what is opened: `path`, its UTF-8, has U+FFFD for a
// lone surrogate, and serves the messages only. Elsewhere it is not used.
int OpenInput(const std::string& path, const wchar_t* wideName = nullptr);

// Reads the descriptor as bytes arrive, without waiting for a full block, and
// flushes `out` before each read that may wait: each row's result leaves as
// soon as the row has been read, even from a slow pipe.
CsvReader::Source InputSource(int descriptor, Output& out);

} // namespace gbt4334::cli
