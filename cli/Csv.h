// SPDX-License-Identifier: MIT
// CSV records in and out (RFC 4180), one record at a time, so that a file of
// any length passes through in constant memory.
//
// What the reader accepts:
//   file    = [bom] record *(eol record) [eol]
//   record  = field *(delimiter field)
//   field   = quoted / unquoted
//   quoted  = '"' *(any byte but '"' / '""') '"'      ; may hold delimiters and line ends
//   unquoted= *(any byte but delimiter, '"', CR, LF)
//   eol     = LF / CR LF                               ; a lone CR is data
//   bom     = EF BB BF, at the very start only
// Blank lines (no characters at all between two line ends) are no records and
// are skipped. A record that breaks the grammar is still returned, with its
// fault named, and the reader goes on at the next line end outside quotes,
// so one bad record never costs its neighbours.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace gbt4334::cli {

// No record may be longer than this: it bounds the memory an unclosed quote
// can make the reader hold. A longer record is reported as soon as it passes
// the limit, and the rest of it is read past without being kept.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// Why a record is not well-formed.
enum class CsvFault {
    None,
    BareQuote,         // a '"' inside an unquoted field
    TextAfterQuote,    // a character other than a delimiter or line end after a closing '"'
    UnclosedQuote,     // the input ended inside a quoted field
    TooLong,           // the record is longer than kMaxRecordBytes (named even after another fault)
};

// A short English description of the fault, e.g. "a quoted field is not closed".
std::string_view CsvFaultText(CsvFault fault);

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;            // the line on which the record starts, from 1
    CsvFault fault = CsvFault::None; // the first fault met; the fields are then not to be trusted
};

class CsvReader {
public:
    // Fills the buffer with up to `size` bytes and returns how many; 0 only at
    // the end of the input. Reports a read error by throwing.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    CsvReader(Source source, char delimiter);
    // Reads the stream through its buffer, a block at a time.
    CsvReader(std::istream& in, char delimiter);
    // Reads a buffer that the caller keeps alive; for tests and fuzzers.
    CsvReader(std::string_view data, char delimiter);

    // The next record, or false at the end of the input. A record too long
    // is returned (fault TooLong, no fields) the moment it passes the limit;
    // the next call first reads past the rest of it.
    bool Next(CsvRecord& record);

    // Whether the input began with a UTF-8 byte-order mark (known after the
    // first call of Next).
    bool HadByteOrderMark() const { return hadByteOrderMark_; }

private:
    enum class State;     // where the reader stands within a record
    enum class Stop;      // why ReadOn stopped
    bool Ensure(std::size_t n);
    // Reads on within a record from `state`: into `record`, or with none,
    // only past it to its end.
    Stop ReadOn(CsvRecord* record, State& state);

    Source source_;
    char delimiter_;
    std::string block_;    // bytes read from the source
    std::size_t filled_ = 0; // how much of block_ holds them
    std::size_t pos_ = 0;  // the first of them not yet parsed
    bool started_ = false;
    bool hadByteOrderMark_ = false;
    std::size_t line_ = 1;
    bool skipping_ = false; // the last record passed the limit and has not ended yet
    State skipState_{};     // where that record stood
};

// Appends one field to a line of output, quoted when it holds the delimiter,
// a '"', a CR or an LF (and then with each '"' doubled).
void AppendCsvField(std::string& line, std::string_view field, char delimiter);

} // namespace gbt4334::cli
