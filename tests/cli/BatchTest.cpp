// SPDX-License-Identifier: MIT
// The CSV batch: exact output for files with every kind of row, and the
// header errors that stop a batch before it starts.
#include "ToolCases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace gbt4334::test {
namespace {

// Nine fields for one specimen. Their order also gives the indices that With uses below: 0 is od,
// 3 is width, 4 to 6 are the weights, 7 and 8 the periods.
const std::string kColumns = "od,wt,length,width,weight1,weight2,weight3,period1,period2";
// The same nine for the second specimen; a header needs the whole set or none of it.
const std::string kAddColumns =
    "add_od,add_wt,add_length,add_width,add_weight1,add_weight2,add_weight3,add_period1,add_period2";
// Ten fields with the id, the number that the bad_row messages quote.
const std::string kHeader = "id," + kColumns + "\n";
// Nineteen fields: the id and two sets of nine.
const std::string kHeader18 = "id," + kColumns + "," + kAddColumns + "\n";

// Output rows end in CRLF even though most inputs here end their lines with a bare LF.
const std::string kOutHeader = "id,rate,status,message\r\n";
// With a second specimen, add_rate and ratio come before status, so a row that fails early has to
// leave more fields empty.
const std::string kOutHeader18 = "id,rate,add_rate,ratio,status,message\r\n";

// Follows each header error on the error stream; the fault helper of the last test appends it.
const std::string kHeaderHint = "The header names the columns: id (optional), od, wt, length, width, weight1, "
                                "weight2, weight3, period1, period2, and all or none of add_od ... add_period2.\n";

// The fields joined by the delimiter, unquoted.
std::string Row(const std::vector<std::string>& fields, char delimiter = ',') {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += delimiter;
        row += fields[i];
    }
    return row;
}

// The text with every comma replaced by another delimiter.
std::string Delimited(std::string text, char delimiter) {
    for (char& c : text) {
        if (c == ',') c = delimiter;
    }
    return text;
}

// One data row with the id in front, as in kHeader and kHeader18. Rows for an input without an id
// column use Row instead.
std::string Line(const std::string& id, const std::vector<std::string>& fields, char delimiter = ',') {
    return id + delimiter + Row(fields, delimiter) + "\n";
}

// Puts --csv before the options and hands the text over as the tool's input. The default locale C
// fixes the decimal separator to a point whatever the host uses, and the default empty err means
// that a case expects nothing on the error stream unless it says so.
ToolCase Batch(std::string why, std::string input, int status, std::string out, std::string err = "",
               std::vector<std::string> options = {}, std::vector<std::string> environment = {"LC_ALL=C"}) {
    return {std::move(why), Join({{"--csv"}, options}), status, std::move(out), std::move(err),
            std::move(environment), std::move(input)};
}

// A row that ends in a message or an error does not stop the batch; it turns the exit status from
// 0 to 1, while a batch with a header and no rows is still a success. The s rows show what
// survives a failure: s2 keeps its first rate, s3 and s4 keep both rates, and the ratio field
// stays empty although s1 had just produced a 4.
TEST(Batch, EachRowIsAFreshWindow) {
    const ToolCase cases[] = {
        Batch("good rows", kHeader + Line("A1", kAsDelivered) + Line("A2", kNoLoss), 0,
              kOutHeader + "A1,31.46/31.46,ok,\r\nA2,0/0,ok,\r\n"),
        Batch("no id column", kColumns + "\n" + Row(kAsDelivered) + "\n", 0,
              "rate,status,message\r\n31.46/31.46,ok,\r\n"),
        Batch("header only", kHeader, 0, kOutHeader),
        Batch("both specimens", kHeader18 + Line("B1", Join({kAsDelivered, kSensitized})), 0,
              kOutHeader18 + "B1,31.46/31.46,125.83/125.83,4,ok,\r\n"),
        Batch("columns in any order, any case, blanks around names",
              " Period2 ,period1,weight3,weight2,WEIGHT1,width,length,wt,od,Id\n"
              "2,2,10.4,10.45,10.5,10,30,2,25,R\n",
              0, kOutHeader + "R,31.46/31.46,ok,\r\n"),
        Batch("messages and errors: the batch goes on, in order",
              kHeader + Line("m1", With(kAsDelivered, {{8, ""}})) + Line("m2", With(kAsDelivered, {{3, "30"}})) +
                  Line("e1", With(kAsDelivered, {{0, "abc"}})) + Line("e2", With(kAsDelivered, {{8, "0"}})) +
                  Line("e3", With(kAsDelivered, {{0, "1e39"}})) + Line("ok", kAsDelivered),
              1,
              kOutHeader + "m1,,message,请输入数值再进行计算\r\n" + "m2,,message,此工具不适合试样宽度小于钢管内径的计算\r\n" +
                  "e1,,error,'abc' is not a valid floating point value.\r\n" +
                  "e2,,error,Floating point division by zero.\r\n" + "e3,,error,Floating point overflow.\r\n" +
                  "ok,31.46/31.46,ok,\r\n"),
        Batch("what a failing row wrote stays; no ratio leaks to the next row",
              kHeader18 + Line("s1", Join({kAsDelivered, kSensitized})) +
                  Line("s2", Join({kAsDelivered, With(kSensitized, {{3, "30"}})})) +
                  Line("s3", Join({kNoLoss, kSensitized})) + Line("s4", Join({kNoLoss, kNoLoss})),
              1,
              kOutHeader18 + "s1,31.46/31.46,125.83/125.83,4,ok,\r\n" +
                  "s2,31.46/31.46,,,message,此工具不适合试样宽度小于钢管内径的计算\r\n" +
                  "s3,0/0,125.83/125.83,,error,Floating point division by zero.\r\n" +
                  "s4,0/0,0/0,,error,Invalid floating point operation.\r\n"),
    };
    for (const ToolCase& c : cases) Check(c);
}

// On output a field is quoted only where it holds the delimiter, a quote or a line break; the id
// with a tab stays bare. Line breaks inside quotes come back unchanged, LF or CRLF, while the row
// itself ends in CRLF. A line with nine commas is a row of ten empty fields, not a blank line, and
// its message alone makes the status 1. The long number is 99,998 zeros and "25", well within the
// row limit.
TEST(Batch, ReadsAndWritesRfc4180) {
    // The nine values without an id; each input puts its own id, quoted or not, in front.
    const std::string good = Row(kAsDelivered);
    const ToolCase cases[] = {
        Batch("quoted fields: delimiters, quotes and line breaks",
              kHeader + "\"A,1\"," + good + "\n" + "\"say \"\"hi\"\"\"," + good + "\n" + "\"two\nlines\"," + good +
                  "\n" + "q,\"25\",\"2\",\"30\",\"10\",\" 10.5 \",10.45,10.4,2,2\n" + "c," +
                  Row(With(kAsDelivered, {{0, "\"1,5\""}})) + "\n" + "n," + Row(With(kAsDelivered, {{0, "\"2\n5\""}})) +
                  "\n",
              1,
              kOutHeader + "\"A,1\",31.46/31.46,ok,\r\n" + "\"say \"\"hi\"\"\",31.46/31.46,ok,\r\n" +
                  "\"two\nlines\",31.46/31.46,ok,\r\n" + "q,31.46/31.46,ok,\r\n" +
                  "c,,error,\"'1,5' is not a valid floating point value.\"\r\n" +
                  "n,,error,\"'2\n5' is not a valid floating point value.\"\r\n"),
        Batch("CRLF line ends", "id," + kColumns + "\r\n" + "A1," + good + "\r\n" + "A2," + Row(kNoLoss) + "\r\n", 0,
              kOutHeader + "A1,31.46/31.46,ok,\r\nA2,0/0,ok,\r\n"),
        Batch("a CRLF inside quotes is kept", kHeader + "\"a\r\nb\"," + good + "\r\n", 0,
              kOutHeader + "\"a\r\nb\",31.46/31.46,ok,\r\n"),
        Batch("a byte-order mark comes back", "\xEF\xBB\xBF" + kHeader + "A1," + good + "\n", 0,
              "\xEF\xBB\xBF" + kOutHeader + "A1,31.46/31.46,ok,\r\n"),
        Batch("a byte-order mark and CRLF", "\xEF\xBB\xBFid," + kColumns + "\r\nA1," + good + "\r\n", 0,
              "\xEF\xBB\xBF" + kOutHeader + "A1,31.46/31.46,ok,\r\n"),
        Batch("blank lines are skipped, a line of delimiters is not",
              "\n\r\n" + kHeader + "\n" + "A1," + good + "\n\r\n\n" + ",,,,,,,,,\n" + "A2," + good + "\n\n", 1,
              kOutHeader + "A1,31.46/31.46,ok,\r\n" + ",,message,请输入数值再进行计算\r\n" + "A2,31.46/31.46,ok,\r\n"),
        Batch("no line end after the last row", kHeader + "A1," + good, 0, kOutHeader + "A1,31.46/31.46,ok,\r\n"),
        Batch("Chinese and a tab in an id", kHeader + "试样\t1," + good + "\n", 0,
              kOutHeader + "试样\t1,31.46/31.46,ok,\r\n"),
        Batch("a 100,000-character number", kHeader + "L," + Row(With(kAsDelivered, {{0, std::string(99998, '0') + "25"}})) + "\n",
              0, kOutHeader + "L,31.46/31.46,ok,\r\n"),
    };
    for (const ToolCase& c : cases) Check(c);
}

TEST(Batch, BadRowsAreReportedAndSkipped) {
    // Where a faulty field stands in for od, the row is built from the second value on instead, so
    // that the quote is the only thing wrong with it.
    const std::string good = Row(kAsDelivered);
    const ToolCase cases[] = {
        Batch("wrong field counts, bad quoting, among good rows",
              kHeader + "A1," + good + "\n" +           // line 2
                  "\"multi\nline\"," + good + "\n" +    // lines 3-4
                  "short,25,2,30\n" +                   // line 5
                  "long," + good + ",extra\n" +         // line 6
                  "A2," + good + "\n" +                 // line 7
                  "bare,2\"5," + Row(std::vector<std::string>(kAsDelivered.begin() + 1, kAsDelivered.end())) + "\n" +
                  "after,\"25\"x," + Row(std::vector<std::string>(kAsDelivered.begin() + 1, kAsDelivered.end())) + "\n" +
                  "A3," + good + "\n" +                 // line 10
                  "open,\"25," + good + "\n",           // line 11, never closed
              1,
              kOutHeader + "A1,31.46/31.46,ok,\r\n" + "\"multi\nline\",31.46/31.46,ok,\r\n" +
                  "short,,bad_row,line 5: 4 fields where the header has 10\r\n" +
                  "long,,bad_row,line 6: 11 fields where the header has 10\r\n" + "A2,31.46/31.46,ok,\r\n" +
                  "bare,,bad_row,line 8: a quote inside an unquoted field\r\n" +
                  "after,,bad_row,line 9: a character after the closing quote of a field\r\n" +
                  "A3,31.46/31.46,ok,\r\n" + "open,,bad_row,line 11: a quoted field is not closed\r\n"),
        Batch("a bad row with the sensitized columns", kHeader18 + "x,1\n" + Line("y", Join({kAsDelivered, kSensitized})),
              1, kOutHeader18 + "x,,,,bad_row,line 2: 2 fields where the header has 19\r\n" +
                     "y,31.46/31.46,125.83/125.83,4,ok,\r\n"),
        Batch("a single field", kColumns + "\n" + "oops\n", 1,
              "rate,status,message\r\n,bad_row,line 2: 1 field where the header has 9\r\n"),
        Batch("a row longer than 1 MiB, then a good one",
              kHeader + "big," + std::string(std::size_t{1} << 20, '1') + good + "\n" + "A1," + good + "\n", 1,
              kOutHeader + ",,bad_row,line 2: the row is longer than 1048576 bytes\r\n" + "A1,31.46/31.46,ok,\r\n"),
    };
    for (const ToolCase& c : cases) Check(c);
}

// The decimal separator comes from the locale or from --decimal-separator, the delimiter from
// --delimiter, and the two are independent. With both a comma, unquoted weights split: 10,5 and
// 10,45 and 10,4 add three fields, giving the 13 that are reported against 10. In the comma locale
// a point is refused, and weight1 is the field named because the values before it are whole
// numbers.
TEST(Batch, DelimiterAndDecimalSeparator) {
    // Replaces the default LC_ALL=C, so these cases read and write a decimal comma.
    const std::vector<std::string> german{"LC_ALL=de_DE.UTF-8"};
    // Shared by the cases with semicolons; the data rows get theirs from Line.
    const std::string header = Delimited(kHeader, ';');
    const ToolCase cases[] = {
        Batch("semicolons with a decimal comma", header + Line("A1", kAsDeliveredComma, ';') +
                  Line("A2", With(kAsDeliveredComma, {{4, "10,4"}, {5, "10,4"}}), ';'),
              0, "id;rate;status;message\r\nA1;31,46/31,46;ok;\r\nA2;0/0;ok;\r\n", "", {"--delimiter=;"}, german),
        Batch("semicolons, both specimens",
              Delimited(kHeader18, ';') + Line("B", Join({kAsDeliveredComma, kSensitizedComma}), ';'),
              0, "id;rate;add_rate;ratio;status;message\r\nB;31,46/31,46;125,83/125,83;4;ok;\r\n", "",
              {"--delimiter=;"}, german),
        Batch("the separator option with semicolons", header + Line("A1", kAsDeliveredComma, ';'), 0,
              "id;rate;status;message\r\nA1;31,46/31,46;ok;\r\n", "", {"--delimiter=;", "--decimal-separator=,"}),
        Batch("a decimal comma in commas: quoted both ways",
              kHeader + "A1,25,2,30,10,\"10,5\",\"10,45\",\"10,4\",2,2\n", 0,
              kOutHeader + "A1,\"31,46/31,46\",ok,\r\n", "", {}, german),
        Batch("a decimal comma unquoted in commas: a bad row, not a wrong result",
              kHeader + Line("A1", kAsDeliveredComma), 1,
              kOutHeader + "A1,,bad_row,line 2: 13 fields where the header has 10\r\n", "", {}, german),
        Batch("a point in a comma locale", kHeader + Line("A1", kAsDelivered), 1,
              kOutHeader + "A1,,error,'10.5' is not a valid floating point value.\r\n", "", {}, german),
        Batch("tabs", Delimited(kHeader, '\t') + Line("A1", kAsDelivered, '\t'),
              0, "id\trate\tstatus\tmessage\r\nA1\t31.46/31.46\tok\t\r\n", "", {"--delimiter=\t"}),
    };
    for (const ToolCase& c : cases) Check(c);
}

// The lines of a CSV output, without their CRLF.
std::vector<std::string> OutputLines(const std::string& out) {
    std::vector<std::string> lines;
    // The loop has no step expression; at moves at the end of the body, past the CRLF just found.
    // Output that ends in CRLF therefore yields no empty last line.
    for (std::size_t at = 0; at < out.size();) {
        // If no CRLF is left, end is npos, substr takes the rest of the text, and the assignment
        // to at below ends the loop.
        const std::size_t end = out.find("\r\n", at);
        lines.push_back(out.substr(at, end - at));
        at = end == std::string::npos ? out.size() : end + 2;
    }
    return lines;
}

// --details appends the area and the stored rates after the usual columns,
// exactly as the single run's --details prints them for the same fields, and
// empty where the row never got that far.
TEST(Batch, DetailsAppendWhatTheSingleRunPrints) {
    // Eighteen values per row, without an id. An index inside With counts within one specimen, so
    // 8 is period2 in the first and add_period2 in the second.
    const std::vector<std::vector<std::string>> rows = {
        Join({kAsDelivered, kSensitized}),
        Join({With(kAsDelivered, {{8, "0"}}), kSensitized}),     // fails after rate1
        Join({With(kAsDelivered, {{7, "0"}}), kSensitized}),     // after the area
        Join({With(kAsDelivered, {{3, "30"}}), kSensitized}),    // a message: nothing computed
        Join({With(kAsDelivered, {{7, "1E-20"}}), kSensitized}), // both rates, no text
        Join({kAsDelivered, With(kSensitized, {{8, "0"}})}),     // after add_rate1
        Join({kAsDelivered, With(kSensitized, {{6, "x"}})}),     // after add_area
        Join({kNoLoss, kSensitized}),                            // the ratio fails after all six
    };
    std::string input = kHeader18;
    // 'r' a character, not a literal put before a temporary string: GCC 12 at
    // -O3 warns falsely about that (-Wrestrict, GCC bug 105329).
    for (std::size_t i = 0; i < rows.size(); ++i) input += Line('r' + std::to_string(i), rows[i]);
    // Two fields where the header has 19: a row that is refused before any calculation, for the
    // check at the end.
    input += "bad,1\n";

    ProcessOptions options;
    options.input = input;
    // Both runs get the same input, so a difference between them can only come from --details.
    const ProcessResult plain = RunTool({"--csv"}, options);
    const ProcessResult details = RunTool({"--csv", "--details"}, options);
    // The extra columns must not change how the batch ends or what it reports.
    EXPECT_EQ(details.exitStatus, plain.exitStatus);
    EXPECT_EQ(details.err, plain.err);
    const std::vector<std::string> plainLines = OutputLines(plain.out);
    const std::vector<std::string> lines = OutputLines(details.out);
    // The header, the calculated rows and the bad one. Checked with ASSERT because the indexing
    // below would run past the end if lines were missing.
    ASSERT_EQ(lines.size(), rows.size() + 2);
    ASSERT_EQ(plainLines.size(), lines.size());
    EXPECT_EQ(lines[0], "id,rate,add_rate,ratio,status,message,area,rate1,rate2,add_area,add_rate1,add_rate2");

    // In the order of the output columns, since the expected line is put together by walking this
    // list.
    const std::vector<std::string> keys{"area", "rate1", "rate2", "add_area", "add_rate1", "add_rate2"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The same values as plain arguments, without --csv: a run of its own for each row.
        const ProcessResult single = RunTool(Join({{"--details"}, rows[i]}));
        std::map<std::string, std::string> printed;
        std::istringstream singleLines(single.out);
        for (std::string line; std::getline(singleLines, line);) {
            // Splits at the first '='. A line without one gives npos, and npos + 1 wraps to 0, so
            // the whole line becomes both key and value; it is not one of the six names and does
            // no harm.
            const std::size_t equals = line.find('=');
            printed[line.substr(0, equals)] = line.substr(equals + 1);
        }
        // Index i + 1 skips the header line.
        std::string expected = plainLines[i + 1];
        // operator[] creates an empty string for a name that the single run did not print, which
        // is exactly the empty column wanted where a row failed earlier.
        for (const std::string& key : keys) expected += "," + printed[key];
        EXPECT_EQ(lines[i + 1], expected);
    }
    // Six commas, one before each appended column, all of them empty.
    EXPECT_EQ(lines.back(), plainLines.back() + ",,,,,,");
}

// With one specimen three columns are appended, not six, and a bad row gets three empty ones. The
// decimal comma applies to the rate text only: the same row shows 31,46 beside
// 31.4578037261962890625.
TEST(Batch, DetailsWithOneSpecimenAndADecimalComma) {
    // One text serves for rate1 and rate2, because the weight falls by 0.05 in each of two equal
    // periods: 10.5, 10.45, 10.4.
    const std::string area = "794.7183837890625", rate = "31.4578037261962890625";
    const ToolCase cases[] = {
        Batch("one specimen", kHeader + Line("A1", kAsDelivered) + "x\n", 1,
              "id,rate,status,message,area,rate1,rate2\r\n" "A1,31.46/31.46,ok,," + area + "," + rate + "," + rate +
                  "\r\n" "x,,bad_row,line 3: 1 field where the header has 10,,,\r\n",
              "", {"--details"}),
        Batch("a decimal comma: the values keep their point", Delimited(kHeader, ';') + Line("A1", kAsDeliveredComma, ';'),
              0, "id;rate;status;message;area;rate1;rate2\r\nA1;31,46/31,46;ok;;" + area + ";" + rate + ";" + rate +
                     "\r\n",
              "", {"--details", "--delimiter=;"}, {"LC_ALL=de_DE.UTF-8"}),
    };
    for (const ToolCase& c : cases) Check(c);
}

// Each case ends with status 64 and an empty output: not even the output header is written,
// although many inputs go on with a good row. A known column is reported in its plain form, so "
// OD" is named as "od", while an unknown one is shown as it was read. Of several missing columns
// the first is named: with only add_od and add_wt present, that is add_length.
TEST(Batch, MalformedHeaderStopsTheBatch) {
    // Builds the full error text: the program's name, the message with its line number, and the
    // hint about the columns.
    const auto fault = [](const std::string& message) { return "gbt4334-calc: " + message + "\n" + kHeaderHint; };
    // Follows the header in several cases to show that a good row does not rescue a faulty header.
    const std::string good = Line("A1", kAsDelivered);
    // Where a case cuts the last character from kHeader, it removes the line end so that more
    // columns can follow. In the CR CR LF case one CR belongs to the line end and the other stays
    // in the last name; likewise the first byte-order mark is consumed and the second becomes part
    // of "id". With the wrong delimiter the whole header is a single name.
    const ToolCase cases[] = {
        Batch("a missing column", "id,od,wt,width,weight1,weight2,weight3,period1,period2\n" + good, 64, "",
              fault("line 1: column \"length\" missing from the header")),
        Batch("an unknown column", "id,od,wt,length,width,weight1,weight2,weight3,period1,period2,note\n" + good, 64,
              "", fault("line 1: unknown column \"note\" in the header")),
        Batch("a duplicate column", "id,od,wt,length,width,weight1,weight2,weight3,period1,period2, OD\n" + good, 64,
              "", fault("line 1: column \"od\" named twice in the header")),
        Batch("two id columns", "id,ID," + kColumns + "\n", 64, "", fault("line 1: column \"id\" named twice in the header")),
        Batch("some sensitized columns only", kHeader.substr(0, kHeader.size() - 1) + ",add_od,add_wt\n", 64, "",
              fault("line 1: column \"add_length\" missing from the header")),
        Batch("the sensitized columns alone", "id," + kAddColumns + "\n", 64, "",
              fault("line 1: column \"od\" missing from the header")),
        Batch("an empty column name", kHeader.substr(0, kHeader.size() - 1) + ",\n", 64, "",
              fault("line 1: unknown column \"\" in the header")),
        Batch("an empty input", "", 64, "", fault("line 1: no header row")),
        Batch("blank lines only", "\n\r\n\n", 64, "", fault("line 1: no header row")),
        Batch("a header after blank lines, with a bad quote", "\n\n\"id,od\n", 64, "",
              fault("line 3: a quoted field is not closed")),
        // What cannot be seen is shown escaped, so that the message says what is wrong.
        Batch("a CR before the line end (CR CR LF)", "id," + kColumns + "\r\r\n" + good, 64, "",
              fault("line 1: unknown column \"period2\\r\" in the header")),
        Batch("a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBFid," + kColumns + "\n" + good, 64, "",
              fault("line 1: unknown column \"\\uFEFFid\" in the header")),
        Batch("a tab, a line break, control characters, DEL and a backslash",
              "id," + kColumns + ",\"a\tb\nc\x01\x1f\x7f\\d\"\n", 64, "",
              fault("line 1: unknown column \"a\\tb\\nc\\x01\\x1F\\x7F\\\\d\" in the header")),
        Batch("Chinese stays as it is", "id," + kColumns + ",备注\n", 64, "",
              fault("line 1: unknown column \"备注\" in the header")),
        Batch("a control character after a name", "id," + kColumns + ",OD\x02\n", 64, "",
              fault("line 1: unknown column \"OD\\x02\" in the header")),
        Batch("a header longer than 1 MiB", "id," + std::string(std::size_t{1} << 20, 'x') + "\n" + good, 64, "",
              fault("line 1: the row is longer than 1048576 bytes")),
        Batch("the header in the wrong delimiter", Delimited(kHeader, ';') + Line("A1", kAsDelivered, ';'), 64, "",
              fault("line 1: unknown column \"id;od;wt;length;width;weight1;weight2;weight3;period1;period2\" in the header")),
    };
    for (const ToolCase& c : cases) Check(c);
}

} // namespace
} // namespace gbt4334::test
