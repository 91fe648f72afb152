// SPDX-License-Identifier: MIT
// The CSV reader and writer on their own, fed whole and one byte at a time
// so that every record, quote and line end also crosses a block boundary.
#include "cli/Csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <sstream>

namespace gbt4334::cli {
namespace {

// Tables of input text and expected results check the CSV reader and writer. ReadAll drains a
// reader and ExpectRecords compares what came out with a Case, so the main table test only has to
// build readers: over a string, over a callback and over a stream. The later tests build their own
// callbacks, which run without end, cut the input into pieces or throw. Where a callback keeps its
// position in a local variable, the lambda holds it by reference, so that variable must outlive
// the reader. The writer test closes the circle by reading back what it wrote.
struct Expected {
    std::vector<std::string> fields;
    std::size_t line;
    CsvFault fault = CsvFault::None;
};

// One row of the table. The last two members have defaults, so a row names them only when it
// expects a byte-order mark or uses another delimiter; why only labels a failure.
struct Case {
    std::string why;
    std::string input;
    std::vector<Expected> records;
    bool byteOrderMark = false;
    char delimiter = ',';
};

// Next fills the same record again and again, so push_back has to store a copy. A faulty record
// also makes Next return true and lands in the list; only the end of the input stops the loop, so
// the source must be finite.
std::vector<CsvRecord> ReadAll(CsvReader& reader) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.Next(record)) records.push_back(record);
    return records;
}

void ExpectRecords(const Case& c, CsvReader& reader) {
    const std::vector<CsvRecord> records = ReadAll(reader);
    // The assertion leaves this function when the counts differ, which keeps the loop below from
    // indexing past the end of c.records. The caller carries on with its next source.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(records[i].fields, c.records[i].fields);
        EXPECT_EQ(records[i].line, c.records[i].line);
        EXPECT_EQ(records[i].fault, c.records[i].fault);
    }
    // Asked last, when the reader has been read to its end. This also covers inputs without any
    // record, such as a byte-order mark alone.
    EXPECT_EQ(reader.HadByteOrderMark(), c.byteOrderMark);
}

TEST(CsvReader, Records) {
    const Case cases[] = {
        {"empty input", "", {}},
        {"one record, no line end", "a,b", {{{"a", "b"}, 1}}},
        {"LF and CRLF", "a,b\nc,d\r\ne,f\n", {{{"a", "b"}, 1}, {{"c", "d"}, 2}, {{"e", "f"}, 3}}},
        {"empty fields", ",a,,\n", {{{"", "a", "", ""}, 1}}},
        {"blank lines skipped", "\n\r\na\n\n\r\nb\n\n", {{{"a"}, 3}, {{"b"}, 6}}},
        {"blanks are data", " \n", {{{" "}, 1}}},
        {"a lone CR is data", "a\rb,c\n", {{{"a\rb", "c"}, 1}}},
        {"a CR at the very end is data", "a\r", {{{"a\r"}, 1}}},
        {"quoted delimiter, quote and line ends", "\"a,b\",\"say \"\"x\"\"\",\"1\n2\",\"3\r\n4\"\nz\n",
         {{{"a,b", "say \"x\"", "1\n2", "3\r\n4"}, 1}, {{"z"}, 4}}},
        {"an empty quoted field", "\"\",a\n", {{{"", "a"}, 1}}},
        {"a quoted field at the end of the input", "a,\"b\"", {{{"a", "b"}, 1}}},
        {"quoted then CRLF", "\"a\"\r\n\"b\"\r\n", {{{"a"}, 1}, {{"b"}, 2}}},
        {"byte-order mark", "\xEF\xBB\xBF" "a,b\n", {{{"a", "b"}, 1}}, true},
        {"byte-order mark only", "\xEF\xBB\xBF", {}, true},
        {"part of a byte-order mark is data", "\xEF\xBB" "a\n", {{{"\xEF\xBB" "a"}, 1}}},
        {"a byte-order mark later is data", "a\n\xEF\xBB\xBF" "b\n", {{{"a"}, 1}, {{"\xEF\xBB\xBF" "b"}, 2}}},
        {"UTF-8 passes unchanged", "试样,二\n", {{{"试样", "二"}, 1}}},
        {"another delimiter", "a;\"b;c\";d,e\n", {{{"a", "b;c", "d,e"}, 1}}, false, ';'},
        {"tab delimiter", "a\tb\t\n", {{{"a", "b", ""}, 1}}, false, '\t'},

        {"a bare quote, then a good record", "a,b\"c,d\ne\n",
         {{{"a", "b\"c", "d"}, 1, CsvFault::BareQuote}, {{"e"}, 2}}},
        {"text after a closing quote", "\"a\"b,c\nd\n",
         {{{"ab", "c"}, 1, CsvFault::TextAfterQuote}, {{"d"}, 2}}},
        {"a blank after a closing quote", "\"a\" ,c\n", {{{"a ", "c"}, 1, CsvFault::TextAfterQuote}}},
        {"the first fault is named", "\"a\"b,c\"d\n", {{{"ab", "c\"d"}, 1, CsvFault::TextAfterQuote}}},
        {"an unclosed quote takes the rest", "a\n\"b,c\nd\n", {{{"a"}, 1}, {{"b,c\nd\n"}, 2, CsvFault::UnclosedQuote}}},
        {"lines counted inside quotes", "\"1\n2\n3\"\nx\n", {{{"1\n2\n3"}, 1}, {{"x"}, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        {
            SCOPED_TRACE("whole buffer");
            CsvReader reader(std::string_view(c.input), c.delimiter);
            ExpectRecords(c, reader);
        }
        {
            SCOPED_TRACE("one byte at a time");
            std::size_t at = 0;
            CsvReader reader(
                [&](char* buffer, std::size_t size) -> std::size_t {
                    // Returning 0 tells the reader that the input has ended. The test on size also
                    // keeps the next line from writing into a buffer without room.
                    if (at == c.input.size() || size == 0) return 0;
                    // A single byte per call puts CR and LF, the two quotes of a doubled quote and
                    // the bytes of a byte-order mark into separate reads, so the reader must carry
                    // its state across them.
                    buffer[0] = c.input[at++];
                    return 1;
                },
                c.delimiter);
            ExpectRecords(c, reader);
        }
        {
            SCOPED_TRACE("stream");
            std::istringstream in(c.input);
            CsvReader reader(in, c.delimiter);
            ExpectRecords(c, reader);
        }
    }
}

TEST(CsvReader, TooLongRecordIsDroppedAndReadingGoesOn) {
    // Just within the limit, then just beyond it, then a quoted one beyond it.
    const std::string fits(kMaxRecordBytes, 'x');
    const std::string input = fits + "\n" + fits + "x,y\n" + "\"" + fits + "\n\"\n" + "z\n";
    CsvReader reader(std::string_view(input), ',');
    CsvRecord record;

    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.fault, CsvFault::None);
    ASSERT_EQ(record.fields.size(), 1u);
    EXPECT_EQ(record.fields[0].size(), kMaxRecordBytes);

    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.fault, CsvFault::TooLong);
    EXPECT_EQ(record.line, 2u);
    // The record still held the long field of the call before, so this also shows that Next clears
    // old fields when it drops a record.
    EXPECT_TRUE(record.fields.empty());

    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.fault, CsvFault::TooLong);
    EXPECT_EQ(record.line, 3u);

    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.fields, std::vector<std::string>{"z"});
    EXPECT_EQ(record.line, 5u);
    EXPECT_FALSE(reader.Next(record));
}

// A record that never ends is judged as soon as it passes the limit, not at
// an end that never comes; the reader then reads past the rest of it,
// through quoted line breaks, without keeping it.
TEST(CsvReader, AnEndlessRecordIsJudgedAtTheLimit) {
    struct EndlessCase {
        std::string why;
        std::string start;  // what comes before the endless run
        std::string repeat; // the run, repeated without end
        std::size_t line;   // the line the too-long record starts on
    };
    const EndlessCase cases[] = {
        {"an endless unquoted line", "a,b\n", "x", 2},
        {"NUL bytes, as from /dev/zero", "", std::string(1, '\0'), 1},
        {"an endless quoted field with line breaks", "a\n\"", "xy\n", 2},
        {"endless line ends inside quotes", "\"", "\r\n", 1},
    };
    for (const EndlessCase& c : cases) {
        SCOPED_TRACE(c.why);
        constexpr std::size_t kGiveUp = 8 * kMaxRecordBytes; // far past any sensible look-ahead
        std::size_t served = 0;
        CsvReader reader(
            [&](char* buffer, std::size_t size) -> std::size_t {
                // This turns a reader that would loop for ever into a failing test. It is checked
                // once per call, so served can pass kGiveUp by up to one buffer.
                if (served >= kGiveUp) throw std::runtime_error("read on without judging the record");
                for (std::size_t i = 0; i < size; ++i, ++served) {
                    // Gives the start once, then the run in a circle. With the three-byte start
                    // "a\n\"" and the run "xy\n", byte 3 is x, byte 5 is the line feed and byte 6
                    // is x again.
                    buffer[i] = served < c.start.size()
                                    ? c.start[served]
                                    : c.repeat[(served - c.start.size()) % c.repeat.size()];
                }
                return size;
            },
            ',');
        CsvRecord record;
        // A start line above 1 means that one ordinary record comes first; it has to be taken
        // before the endless one.
        if (c.line > 1) {
            ASSERT_TRUE(reader.Next(record));
        }
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.fault, CsvFault::TooLong);
        EXPECT_EQ(record.line, c.line);
        EXPECT_TRUE(record.fields.empty());
        // The reader fetches blocks and may be somewhat past the limit when it judges, so the
        // bound leaves it one more kMaxRecordBytes.
        EXPECT_LT(served, 2 * kMaxRecordBytes) << "judged only after reading " << served << " bytes";
        // The rest of the record is read past and never ends: the reader
        // keeps reading (and here meets the source's limit).
        EXPECT_THROW(reader.Next(record), std::runtime_error);
    }
}

// Judged early or late, a too-long record that does end gives the same
// records, lines and faults, however the input arrives.
TEST(CsvReader, ReadingGoesOnAfterAJudgedRecordAtItsEnd) {
    const std::string big(kMaxRecordBytes + 10, 'x');
    const std::string input = "a\n" + big + "\"q\n\n\"" + big + "\"\"\n\"\r\n" + "b,\"c\nd\"\n";
    // The odd size 4093 makes the cuts drift against blocks of a power of two, so they fall at
    // changing places.
    for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{4093}, std::size_t{1}}) {
        SCOPED_TRACE(piece);
        std::size_t at = 0;
        CsvReader reader(
            [&](char* buffer, std::size_t size) -> std::size_t {
                // The smallest of the three keeps the copy within the buffer, the piece and the
                // remaining input. Once at reaches the end it gives 0, which is the end signal.
                const std::size_t n = std::min({size, piece, input.size() - at});
                std::memcpy(buffer, input.data() + at, n);
                at += n;
                return n;
            },
            ',');
        const std::vector<CsvRecord> records = ReadAll(reader);
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[0].fields, std::vector<std::string>{"a"});
        // The limit is passed before the bare quote comes, so the fault stays TooLong and does not
        // become BareQuote.
        EXPECT_EQ(records[1].fault, CsvFault::TooLong); // unquoted, with a bare quote
        EXPECT_EQ(records[1].line, 2u);
        EXPECT_EQ(records[2].fault, CsvFault::TooLong); // quoted, over two lines
        EXPECT_EQ(records[2].line, 4u);
        EXPECT_TRUE(records[2].fields.empty());
        EXPECT_EQ(records[3].fields, (std::vector<std::string>{"b", "c\nd"}));
        EXPECT_EQ(records[3].line, 6u);
        EXPECT_EQ(records[3].fault, CsvFault::None);
    }
}

TEST(CsvReader, AReadErrorReachesTheCaller) {
    // The exception must come through Next unchanged; taken as the end of the input, a failed read
    // would look like an empty file.
    CsvReader reader([](char*, std::size_t) -> std::size_t { throw std::runtime_error("disk gone"); }, ',');
    CsvRecord record;
    EXPECT_THROW(reader.Next(record), std::runtime_error);
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
    struct WriteCase {
        std::string field;
        char delimiter;
        std::string written;
    };
    // Whether a field is quoted depends on the delimiter in use: 31,46/31,46 needs quotes with a
    // comma but none with a semicolon. A lone CR is quoted as well, although the reader would take
    // it as data, while outer blanks are left bare.
    const WriteCase cases[] = {
        {"31.46/31.46", ',', "31.46/31.46"},
        {"", ',', ""},
        {"31,46/31,46", ',', "\"31,46/31,46\""},
        {"31,46/31,46", ';', "31,46/31,46"},
        {"a;b", ';', "\"a;b\""},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"1\n2", ',', "\"1\n2\""},
        {"1\r2", ',', "\"1\r2\""},
        {" 12.5 ", ',', " 12.5 "},
        {"'1,5' is not a valid floating point value.", ',', "\"'1,5' is not a valid floating point value.\""},
        {"请输入数值再进行计算", ',', "请输入数值再进行计算"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.field);
        std::string line;
        AppendCsvField(line, c.field, c.delimiter);
        EXPECT_EQ(line, c.written);

        // What is written reads back as the same field.
        const std::string record = line + c.delimiter + "end\n";
        // The second field "end" is needed for the empty field: alone on its line that would be a
        // blank line, which the reader skips, whereas ",end" gives two fields.
        CsvReader reader(std::string_view(record), c.delimiter);
        CsvRecord read;
        ASSERT_TRUE(reader.Next(read));
        EXPECT_EQ(read.fault, CsvFault::None);
        EXPECT_EQ(read.fields, (std::vector<std::string>{c.field, "end"}));
    }
}

} // namespace
} // namespace gbt4334::cli
