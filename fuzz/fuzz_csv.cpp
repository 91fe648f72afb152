// SPDX-License-Identifier: MIT
// The command-line tool's CSV reader on any bytes: it never crashes or hangs;
// it reads the same records whatever sizes the input arrives in (a file, a
// slow pipe); those records are the ones a plain second reader of the same
// grammar finds; and every well-formed record, written back by the tool's CSV
// writer, reads back as the same fields.
//
// Input: the delimiter (any byte the tool allows, "," otherwise), a byte that
// chooses how the input arrives (0xFF also appends a run of bytes past the
// 1 MiB record limit), then the CSV.
#include "fuzz_check.h"

#include "csv_reference.h"

#include "cli/Csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using gbt4334::cli::CsvFault;
using gbt4334::cli::CsvReader;
using gbt4334::cli::CsvRecord;

// The delimiters the tool accepts: not the quote, no control character but tab.
char Delimiter(std::uint8_t byte) {
    if (byte == '"' || (byte < 0x20 && byte != '\t') || byte == 0x7F) return ',';
    return static_cast<char>(byte);
}

std::vector<CsvRecord> ReadAll(CsvReader& reader) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.Next(record)) {
        records.push_back(record);
        FUZZ_CHECK(records.size() <= 10'000'000, "no end of records");
    }
    return records;
}

bool Same(const CsvRecord& a, const CsvRecord& b) {
    return a.fields == b.fields && a.line == b.line && a.fault == b.fault;
}

std::string Describe(const CsvRecord& r) {
    std::string text = "line " + std::to_string(r.line) + " fault " + std::string(gbt4334::cli::CsvFaultText(r.fault)) +
                       " fields";
    for (const auto& f : r.fields) text += " [" + f.substr(0, 40) + "]";
    return text;
}

void ExpectSameRecords(const std::vector<CsvRecord>& got, const std::vector<CsvRecord>& want, const char* what) {
    FUZZ_CHECK(got.size() == want.size(), "%s: %zu records, expected %zu", what, got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(Same(got[i], want[i]), "%s: record %zu is %s, expected %s", what, i, Describe(got[i]).c_str(),
                   Describe(want[i]).c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const char delimiter = Delimiter(data[0]);
    const std::uint8_t mode = data[1];
    std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const bool huge = mode == 0xFF;
    if (huge) input.append(gbt4334::cli::kMaxRecordBytes + 1, 'y'); // past the record limit

    // All at once, from memory.
    CsvReader whole(std::string_view(input), delimiter);
    const std::vector<CsvRecord> records = ReadAll(whole);

    // In pieces of 1 to 8 bytes, as from a slow pipe; past a megabyte in
    // pieces of a few kilobytes (each read costs the reader a block).
    static constexpr std::array<std::size_t, 8> kPieces{1, 2, 3, 5, 8, 1, 7, 4};
    static constexpr std::array<std::size_t, 4> kHugePieces{4093, 3, 8191, 65537};
    std::size_t offset = 0, turn = mode & 7;
    CsvReader pieces(
        [&](char* buffer, std::size_t room) {
            const std::size_t piece = huge ? kHugePieces[turn++ % kHugePieces.size()] : kPieces[turn++ % kPieces.size()];
            const std::size_t n = std::min({room, piece, input.size() - offset});
            std::memcpy(buffer, input.data() + offset, n);
            offset += n;
            return n;
        },
        delimiter);
    ExpectSameRecords(ReadAll(pieces), records, "read in pieces");
    FUZZ_CHECK(pieces.HadByteOrderMark() == whole.HadByteOrderMark(), "byte-order mark differs in pieces");

    // The plain second reader.
    const proof::CsvReading plain = proof::ReadCsvPlainly(input, delimiter);
    ExpectSameRecords(records, plain.records, "against the plain reader");
    FUZZ_CHECK(whole.HadByteOrderMark() == plain.byteOrderMark, "byte-order mark differs from the plain reader");

    // Written back and read again, after a first record (a byte-order mark
    // at the very start would be taken for one). A record of one empty field
    // writes an empty line, which reads as no record: the tool never writes one.
    for (const CsvRecord& record : records) {
        if (record.fault != CsvFault::None) continue;
        if (record.fields.size() == 1 && record.fields[0].empty()) continue;
        std::string line = "\"x\"\r\n"; // quoted: the delimiter may be x
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            if (i > 0) line += delimiter;
            gbt4334::cli::AppendCsvField(line, record.fields[i], delimiter);
        }
        line += "\r\n";
        CsvReader again(std::string_view(line), delimiter);
        CsvRecord read;
        FUZZ_CHECK(again.Next(read) && read.fields == std::vector<std::string>{"x"}, "the first record is lost");
        FUZZ_CHECK(again.Next(read) && read.fault == CsvFault::None && read.fields == record.fields,
                   "written back as '%.200s', reads as %s", line.c_str(), Describe(read).c_str());
        FUZZ_CHECK(!again.Next(read), "written back as '%.200s', reads as two records", line.c_str());
    }
    return 0;
}
