// SPDX-License-Identifier: MIT
#include "csv_reference.h"

namespace proof {

using gbt4334::cli::CsvFault;
using gbt4334::cli::CsvRecord;

CsvReading ReadCsvPlainly(std::string_view in, char delimiter) {
    CsvReading reading;
    std::size_t i = 0;
    std::size_t line = 1;
    if (in.substr(0, 3) == "\xEF\xBB\xBF") {
        reading.byteOrderMark = true;
        i = 3;
    }
    // The length of a line end at j: 1 for LF, 2 for CR LF, 0 for none.
    const auto lineEnd = [&](std::size_t j) -> std::size_t {
        if (j < in.size() && in[j] == '\n') return 1;
        if (j + 1 < in.size() && in[j] == '\r' && in[j + 1] == '\n') return 2;
        return 0;
    };

    while (i < in.size()) {
        if (const std::size_t end = lineEnd(i)) { // a blank line
            i += end;
            ++line;
            continue;
        }
        CsvRecord record;
        record.line = line;
        record.fields.emplace_back();
        const auto fault = [&](CsvFault f) {
            if (record.fault == CsvFault::None) record.fault = f;
        };
        const std::size_t start = i;
        std::size_t stop = in.size(); // where the record's text ends, before its line end
        for (;;) {
            std::string& field = record.fields.back();
            bool closedQuote = false;
            if (i < in.size() && in[i] == '"') {
                // Quoted: up to the lone '"' that closes it; "" is a quote.
                ++i;
                for (;;) {
                    if (i >= in.size()) {
                        fault(CsvFault::UnclosedQuote);
                        break;
                    }
                    if (in[i] == '"' && i + 1 < in.size() && in[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else if (in[i] == '"') {
                        ++i;
                        closedQuote = true;
                        break;
                    } else {
                        if (in[i] == '\n') ++line;
                        field += in[i++];
                    }
                }
            }
            // Unquoted text, or what follows a closing quote (a fault unless
            // it ends the field at once).
            bool afterQuote = closedQuote;
            while (i < in.size() && in[i] != delimiter && lineEnd(i) == 0) {
                if (afterQuote) fault(CsvFault::TextAfterQuote);
                if (in[i] == '"' && !afterQuote) fault(CsvFault::BareQuote);
                afterQuote = false;
                field += in[i++];
            }
            if (i >= in.size()) break;
            if (in[i] == delimiter) {
                ++i;
                record.fields.emplace_back();
                continue;
            }
            stop = i;
            i += lineEnd(i);
            ++line;
            break;
        }
        if (stop - start > gbt4334::cli::kMaxRecordBytes) {
            record.fault = CsvFault::TooLong;
            record.fields.clear();
        }
        reading.records.push_back(std::move(record));
    }
    return reading;
}

} // namespace proof
