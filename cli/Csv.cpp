// SPDX-License-Identifier: MIT
#include "cli/Csv.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>
#include <stdexcept>

namespace gbt4334::cli {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

constexpr std::size_t DecimalDigits(std::size_t n) { return n < 10 ? 1 : 1 + DecimalDigits(n / 10); }

// "the row is longer than 1048576 bytes", the number written from the limit.
constexpr std::string_view kTooLongHead = "the row is longer than ", kTooLongTail = " bytes";
constexpr auto kTooLongText = [] {
    std::array<char, kTooLongHead.size() + DecimalDigits(kMaxRecordBytes) + kTooLongTail.size()> text{};
    std::size_t at = 0;
    for (const char c : kTooLongHead) text[at++] = c;
    for (std::size_t n = kMaxRecordBytes, digit = DecimalDigits(kMaxRecordBytes); digit > 0; n /= 10) {
        text[at + --digit] = static_cast<char>('0' + n % 10);
    }
    at += DecimalDigits(kMaxRecordBytes);
    for (const char c : kTooLongTail) text[at++] = c;
    return text;
}();

} // namespace

std::string_view CsvFaultText(CsvFault fault) {
    switch (fault) {
    case CsvFault::None: return "";
    case CsvFault::BareQuote: return "a quote inside an unquoted field";
    case CsvFault::TextAfterQuote: return "a character after the closing quote of a field";
    case CsvFault::UnclosedQuote: return "a quoted field is not closed";
    case CsvFault::TooLong: return std::string_view(kTooLongText.data(), kTooLongText.size());
    }
    return "";
}

CsvReader::CsvReader(Source source, char delimiter)
    : source_(std::move(source)), delimiter_(delimiter) {
    block_.reserve(kBlockBytes);
}

CsvReader::CsvReader(std::istream& in, char delimiter)
    : CsvReader(
          [&in](char* buffer, std::size_t size) {
              in.read(buffer, static_cast<std::streamsize>(size));
              if (in.bad()) throw std::runtime_error("read error");
              return static_cast<std::size_t>(in.gcount());
          },
          delimiter) {}

CsvReader::CsvReader(std::string_view data, char delimiter)
    : CsvReader(
          [data](char* buffer, std::size_t size) mutable {
              const std::size_t n = std::min(size, data.size());
              std::memcpy(buffer, data.data(), n);
              data.remove_prefix(n);
              return n;
          },
          delimiter) {}

// Makes at least n unparsed bytes available, unless the input ends first.
bool CsvReader::Ensure(std::size_t n) {
    while (filled_ - pos_ < n) {
        // Keep the unread bytes, moved to the front, and fill the rest. The
        // block is sized once, so a short read costs no clearing of it.
        std::memmove(block_.data(), block_.data() + pos_, filled_ - pos_);
        filled_ -= pos_;
        pos_ = 0;
        if (block_.size() < std::max(kBlockBytes, n)) block_.resize(std::max(kBlockBytes, n));
        const std::size_t got = source_(block_.data() + filled_, block_.size() - filled_);
        filled_ += got;
        if (got == 0) return false;
    }
    return true;
}

enum class CsvReader::State {
    FieldStart,    // nothing of the field read yet
    Unquoted,      // inside a field that did not begin with '"'
    Quoted,        // inside a quoted field
    QuoteInQuoted, // a '"' met inside a quoted field: an escaped quote or the closing one
};

enum class CsvReader::Stop {
    RecordEnd, // a line end outside quotes, taken
    InputEnd,
    TooLong, // the record has just passed the limit
};

bool CsvReader::Next(CsvRecord& record) {
    if (!started_) {
        started_ = true;
        if (Ensure(3) && block_.compare(pos_, 3, kByteOrderMark) == 0) {
            pos_ += 3;
            hadByteOrderMark_ = true;
        }
    }
    if (skipping_) {
        // The rest of a record already reported as too long: read past it,
        // however long it goes on, keeping nothing.
        skipping_ = false;
        if (ReadOn(nullptr, skipState_) == Stop::InputEnd) return false;
    }
    record.fields.clear();
    record.fault = CsvFault::None;

    // Blank lines are no records.
    for (;;) {
        if (!Ensure(1)) return false;
        if (block_[pos_] == '\n') {
            ++pos_;
        } else if (block_[pos_] == '\r' && Ensure(2) && block_[pos_ + 1] == '\n') {
            pos_ += 2;
        } else {
            break;
        }
        ++line_;
    }

    record.line = line_;
    record.fields.emplace_back();
    State state = State::FieldStart;
    if (ReadOn(&record, state) == Stop::TooLong) {
        // Judged now, not at an end that may never come.
        skipping_ = true;
        skipState_ = state;
    }
    return true;
}

CsvReader::Stop CsvReader::ReadOn(CsvRecord* record, State& state) {
    std::size_t length = 0;
    bool tooLong = false;

    const auto fault = [&record](CsvFault f) {
        if (record != nullptr && record->fault == CsvFault::None) record->fault = f;
    };
    const auto count = [&](std::size_t n) {
        length += n;
        if (record != nullptr && length > kMaxRecordBytes) {
            record->fault = CsvFault::TooLong;
            record->fields.clear();
            record = nullptr; // nothing more of it is kept
            tooLong = true;
        }
    };
    const auto append = [&](std::string_view text) {
        if (record != nullptr) record->fields.back() += text;
    };
    const auto endField = [&] {
        if (record != nullptr) record->fields.emplace_back();
        state = State::FieldStart;
    };
    // After a CR outside quotes: true (and the LF taken) when it ends the line.
    const auto crlf = [&] {
        if (Ensure(1) && block_[pos_] == '\n') {
            ++pos_;
            return true;
        }
        count(1); // a lone CR is data
        return false;
    };
    // A line end outside quotes ends the record: LF, or CR followed by LF.
    const auto endsRecord = [&](char c) { return c == '\n' || (c == '\r' && crlf()); };

    for (;;) {
        if (tooLong) return Stop::TooLong;
        if (!Ensure(1)) {
            if (state == State::Quoted) fault(CsvFault::UnclosedQuote);
            return Stop::InputEnd;
        }
        // Take a run of plain bytes at once: the bulk of any file.
        if (state == State::Unquoted || state == State::Quoted) {
            std::size_t end = pos_;
            if (state == State::Unquoted) {
                while (end < filled_) {
                    const char c = block_[end];
                    if (c == delimiter_ || c == '"' || c == '\r' || c == '\n') break;
                    ++end;
                }
            } else {
                while (end < filled_ && block_[end] != '"') {
                    if (block_[end] == '\n') ++line_;
                    ++end;
                }
            }
            if (end > pos_) {
                append(std::string_view(block_).substr(pos_, end - pos_));
                count(end - pos_);
                pos_ = end;
                continue;
            }
        }

        const char c = block_[pos_++];
        if (c != '\n' && c != '\r') count(1); // a line end is no part of the record
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                break;
            }
            state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted:
            if (c == delimiter_) {
                endField();
            } else if (endsRecord(c)) {
                ++line_;
                return Stop::RecordEnd;
            } else {
                if (c == '"') fault(CsvFault::BareQuote);
                append(std::string_view(&c, 1));
            }
            break;
        case State::Quoted: // only a '"' reaches here
            state = State::QuoteInQuoted;
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                append("\"");
                state = State::Quoted;
            } else if (c == delimiter_) {
                endField();
            } else if (endsRecord(c)) {
                ++line_;
                return Stop::RecordEnd;
            } else {
                // Recover by reading the rest of the field as unquoted text.
                fault(CsvFault::TextAfterQuote);
                append(std::string_view(&c, 1));
                state = State::Unquoted;
            }
            break;
        }
    }
}

void AppendCsvField(std::string& line, std::string_view field, char delimiter) {
    const bool quote = field.find_first_of(std::string_view{"\"\r\n"}) != std::string_view::npos ||
                       field.find(delimiter) != std::string_view::npos;
    if (!quote) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

} // namespace gbt4334::cli
