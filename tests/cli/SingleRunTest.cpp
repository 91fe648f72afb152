// SPDX-License-Identifier: MIT
// A single run of the tool: exit status and exact output against what the
// window shows for the same field texts.
#include "ToolCases.h"

#include "calc/extended.h"
#include "gbt4334/version.h"

#include <gtest/gtest.h>

namespace gbt4334::test {
namespace {

// Two messages go with exit status 1: this one and kWidth. The floating point and "not a valid"
// texts below go with status 2. In every case the text is expected on standard error and includes
// its line end, so a changed line end counts as a difference.
const std::string kEmpty = "请输入数值再进行计算\n";
// Expected when the width exceeds the bore, which is the outer diameter less twice the wall. With
// diameter 20, wall 2 and width 17 the bore is 16, so the run ends here.
const std::string kWidth = "此工具不适合试样宽度小于钢管内径的计算\n";
// A nonzero number divided by zero, such as a real mass loss over a period of 0. Zero over zero
// gives kInvalidOp instead, and the cases keep the two apart.
const std::string kZeroDivide = "Floating point division by zero.\n";
const std::string kInvalidOp = "Invalid floating point operation.\n";
// Expected once a field, the area or a rate passes the largest single-precision value, about
// 3.4e38. A field of 1e39 is enough, even though a double could hold it.
const std::string kOverflow = "Floating point overflow.\n";

// The text goes between the quotes exactly as given, with no escaping: 2'5 is reported as '2'5',
// and a line break inside the text splits the message over two lines.
std::string NotANumber(const std::string& text) { return "'" + text + "' is not a valid floating point value.\n"; }

// Area and rates of the worked examples, as exact expansions of the stored
// floats. The sensitized rate was checked apart from the tool by evaluating
// each step exactly in rationals, rounded to 64 and then 24 bits.
const std::string kArea = "794.7183837890625";
// The digits carry the rounding of the inputs to single precision. 10.45 is stored as about
// 10.4499998, so the loss from 10.5 is 0.0500002 rather than 0.05. Times 1e6, over the area and a
// period of 2, that gives 31.45780, where exact decimals would give 31.45768. Arithmetic in
// another precision would therefore change these digits while the short text stayed 31.46.
const std::string kRate = "31.4578037261962890625";
// This is not exactly four times kRate: the quotient is about 3.99998. The cases still expect a
// ratio of 4, so the ratio is printed rounded, with --details as well.
const std::string kAddRate = "125.83061981201171875";

// Without --details a specimen's line appears only when both its rates have succeeded, and a later
// failure does not take it back. That is why a case can expect "31.46/31.46" on standard output
// together with an error from the second specimen or from the ratio.
TEST(SingleRun, ResultsMessagesAndErrorsAsTheWindowShowsThem) {
    const std::vector<std::string> nineEmpty(9, "");
    // The rows pin the order of the checks: empty fields first, then the width, then the
    // weighings. Equality at the width test depends on stored values. Diameter 10 and wall 1 give
    // a bore of exactly 8, so width 8 passes. Diameter 10.2 and wall 0.35 give about 9.4999998 in
    // single precision, so width 9.5 is refused. With wall -1 the bore is 12, so width 11 passes
    // that test although it exceeds the diameter of 10, and the calculation then fails as invalid.
    const ToolCase cases[] = {
        {"as-delivered example", kAsDelivered, 0, "31.46/31.46\n", ""},
        {"both specimens: rates and ratio", Join({kAsDelivered, kSensitized}), 0, "31.46/31.46\n125.83/125.83\n4\n", ""},
        {"equal weighings", kNoLoss, 0, "0/0\n", ""},
        {"the bore equals the width: the test passes", With(kNoLoss, {{0, "10"}, {1, "1"}, {3, "8"}}), 0, "0/0\n", ""},

        {"all nine fields empty", nineEmpty, 1, "", kEmpty},
        {"an empty field is reported before a bad text", With(kAsDelivered, {{0, "abc"}, {8, ""}}), 1, "", kEmpty},
        {"width wider than the bore", With(kAsDelivered, {{0, "10.2"}, {1, "0.35"}, {3, "9.5"}}), 1, "", kWidth},
        {"width test before the weighings are read", With(kAsDelivered, {{0, "20"}, {3, "17"}, {4, "abc"}}), 1, "",
         kWidth},
        {"sensitized width: the as-delivered line stays", Join({kAsDelivered, With(kSensitized, {{3, "30"}})}), 1,
         "31.46/31.46\n", kWidth},
        {"sensitized field empty", Join({kAsDelivered, With(kSensitized, {{8, ""}})}), 1, "31.46/31.46\n", kEmpty},
        {"the first message ends the run", Join({With(kAsDelivered, {{2, ""}}), With(kSensitized, {{0, "x"}})}), 1,
         "", kEmpty},

        {"a text that is not a number", With(kAsDelivered, {{0, "1,5"}}), 2, "", NotANumber("1,5")},
        {"blanks only are not empty", With(kAsDelivered, {{0, "   "}}), 2, "", NotANumber("   ")},
        {"a bad weighing", With(kAsDelivered, {{5, "10.45x"}}), 2, "", NotANumber("10.45x")},
        {"period 1 zero", With(kAsDelivered, {{7, "0"}}), 2, "", kZeroDivide},
        {"period 1 zero, no loss", With(kNoLoss, {{7, "0"}}), 2, "", kInvalidOp},
        {"0/0 area before a bad weighing", With(kAsDelivered, {{0, "0"}, {1, "0"}, {3, "0"}, {4, "abc"}}), 2, "",
         kInvalidOp},
        {"width beyond the outer diameter", With(kAsDelivered, {{0, "10"}, {1, "-1"}, {3, "11"}}), 2, "", kInvalidOp},
        {"a field beyond the single range", With(kAsDelivered, {{0, "1e39"}}), 2, "", kOverflow},
        {"an area beyond the single range", With(kAsDelivered, {{0, "1e20"}, {1, "1"}, {2, "1e20"}, {3, "1e19"}}), 2,
         "", kOverflow},
        {"a rate beyond the single range", With(kAsDelivered, {{4, "1e30"}, {5, "0"}, {7, "1e-20"}}), 2, "",
         kOverflow},
        {"a rate too large for its text", With(kAsDelivered, {{7, "1E-20"}}), 2, "", kInvalidOp},
        {"no loss as delivered: the ratio divides by zero", Join({kNoLoss, kSensitized}), 2,
         "0/0\n125.83/125.83\n", kZeroDivide},
        {"no loss at all: the ratio is 0/0", Join({kNoLoss, kNoLoss}), 2, "0/0\n0/0\n", kInvalidOp},
        {"sensitized conversion error", Join({kAsDelivered, With(kSensitized, {{6, "1..0"}})}), 2, "31.46/31.46\n",
         NotANumber("1..0")},
    };
    for (const ToolCase& c : cases) Check(c);
}

// The failing cases matter most here: whatever was worked out before the error must still reach
// standard output. A zero period 1 leaves only the area, and a zero period 2 leaves the area and
// rate1.
TEST(SingleRun, DetailsPrintEachValueAsSoonAsItIsKnown) {
    // Both rates share one constant because the two losses are equal even after rounding: 10.5 to
    // 10.45 and 10.45 to 10.4 each come to about 0.0500002. Reversing the weighings only flips the
    // sign, so the gain in mass reuses the same digits.
    const std::string asDelivered =
        "area=" + kArea + "\nrate1=" + kRate + "\nrate2=" + kRate + "\ntext=31.46/31.46\n";
    // The second specimen's names take the prefix add_. Its area equals the first one's, so only
    // the rates and the text differ.
    const std::string sensitized =
        "add_area=" + kArea + "\nadd_rate1=" + kAddRate + "\nadd_rate2=" + kAddRate + "\nadd_text=125.83/125.83\n";
    // A rate can be valid as a number and still fail as text. Period 1E-20 gives a rate1 of about
    // 6.29e21, far below the single-precision limit, so both rates are printed before the text
    // step reports an invalid operation.
    const ToolCase cases[] = {
        {"as-delivered", Join({{"--details"}, kAsDelivered}), 0, asDelivered, ""},
        {"both specimens", Join({{"--details"}, kAsDelivered, kSensitized}), 0, asDelivered + sensitized + "ratio=4\n",
         ""},
        {"options may follow the fields", Join({kAsDelivered, {"--details"}}), 0, asDelivered, ""},
        {"equal weighings: whole numbers", Join({{"--details"}, kNoLoss}), 0,
         "area=" + kArea + "\nrate1=0\nrate2=0\ntext=0/0\n", ""},
        {"a gain in mass: a negative rate", Join({{"--details"}, With(kAsDelivered, {{4, "10.4"}, {5, "10.45"}, {6, "10.5"}})}),
         0, "area=" + kArea + "\nrate1=-" + kRate + "\nrate2=-" + kRate + "\ntext=-31.46/-31.46\n", ""},
        {"period 2 zero: area and rate1 come before the error",
         Join({{"--details"}, With(kAsDelivered, {{8, "0"}})}), 2, "area=" + kArea + "\nrate1=" + kRate + "\n",
         kZeroDivide},
        {"period 1 zero: only the area", Join({{"--details"}, With(kAsDelivered, {{7, "0"}})}), 2,
         "area=" + kArea + "\n", kZeroDivide},
        {"a rate too large for its text: both rates, no text",
         Join({{"--details"}, With(kAsDelivered, {{7, "1E-20"}})}), 2,
         "area=" + kArea + "\nrate1=6291561330533881348096\nrate2=" + kRate + "\n", kInvalidOp},
        {"a bad weighing: only the area", Join({{"--details"}, With(kAsDelivered, {{6, "x"}})}), 2,
         "area=" + kArea + "\n", NotANumber("x")},
        {"a message: nothing computed", Join({{"--details"}, With(kAsDelivered, {{3, "30"}})}), 1, "", kWidth},
        {"the ratio fails after both texts",
         Join({{"--details"}, kNoLoss, kSensitized}), 2,
         "area=" + kArea + "\nrate1=0\nrate2=0\ntext=0/0\n" + sensitized, kZeroDivide},
        {"sensitized period 2 zero", Join({{"--details"}, kAsDelivered, With(kSensitized, {{8, "0"}})}), 2,
         asDelivered + "add_area=" + kArea + "\nadd_rate1=" + kAddRate + "\n", kZeroDivide},
    };
    for (const ToolCase& c : cases) Check(c);
}

TEST(SingleRun, HostileTextsAreFieldTexts) {
#ifdef _WIN32
    // Defined only where it is used: the long texts go through --csv in the Windows branch alone,
    // and the other branch passes them as arguments.
    const std::string kCsvHeader = "od,wt,length,width,weight1,weight2,weight3,period1,period2\n";
#endif
    // Longer than the 65536 bytes that the Windows driver takes in one read, so the quoted text
    // must arrive whole across several reads.
    const std::string longBad(100000, 'x');
    // 99998 zeros and "25" make 100,000 characters with the value 25, the diameter of the
    // as-delivered example, so the usual result must come out.
    const std::string longGood = std::string(99998, '0') + "25";
    // These rows fix where options end and field texts begin. A single dash, as in "-h", never
    // makes an option here, and two dashes followed by a digit or a point, as in "--1" and "--.5",
    // are still a field. A name such as "--details" is a field only after a "--", and only the
    // first "--" is taken as that marker. Blanks around a number are accepted, but a tab is not.
    // Diameter -1 with wall 2 gives a bore of -5, narrower than the width, hence the width
    // message.
    const ToolCase cases[] = {
        {"a tab is not skipped", With(kAsDelivered, {{0, "\t25"}}), 2, "", NotANumber("\t25")},
        {"Chinese characters", With(kAsDelivered, {{0, "二十五"}}), 2, "", NotANumber("二十五")},
        {"full-width digits", With(kAsDelivered, {{0, "２５"}}), 2, "", NotANumber("２５")},
#ifdef _WIN32
        // A Windows command line stops at 32,767 characters: the batch takes such a text.
        {"a 100,000-character text, quoted whole", {"--csv"}, 1,
         "rate,status,message\r\n,error,'" + longBad + "' is not a valid floating point value.\r\n", "",
         {"LC_ALL=C"}, kCsvHeader + longBad + ",2,30,10,10.5,10.45,10.4,2,2\n"},
        {"a 100,000-character number", {"--csv"}, 0, "rate,status,message\r\n31.46/31.46,ok,\r\n", "", {"LC_ALL=C"},
         kCsvHeader + longGood + ",2,30,10,10.5,10.45,10.4,2,2\n"},
#else
        {"a 100,000-character text, quoted whole", With(kAsDelivered, {{0, longBad}}), 2, "", NotANumber(longBad)},
        {"a 100,000-character number", With(kAsDelivered, {{0, longGood}}), 0, "31.46/31.46\n", ""},
#endif
        {"an empty argument is an empty field", With(kAsDelivered, {{4, ""}}), 1, "", kEmpty},
        {"blanks around a number", With(kAsDelivered, {{0, " 25 "}, {4, " 10.5 "}}), 0, "31.46/31.46\n", ""},
        {"\"-1\" is a number: OD -1 fails the width test", With(kAsDelivered, {{0, "-1"}}), 1, "", kWidth},
        {"\"-\" is a field text", With(kAsDelivered, {{0, "-"}}), 2, "", NotANumber("-")},
        {"\"--1\" is a field text", With(kAsDelivered, {{0, "--1"}}), 2, "", NotANumber("--1")},
        {"\"--.5\" is a field text", With(kAsDelivered, {{1, "--.5"}}), 2, "", NotANumber("--.5")},
        {"\"-h\" is a field text", With(kAsDelivered, {{0, "-h"}}), 2, "", NotANumber("-h")},
        {"after \"--\" an option's name is a field text", Join({{"--"}, With(kAsDelivered, {{0, "--details"}})}), 2,
         "", NotANumber("--details")},
        {"a second \"--\" is a field text", Join({{"--"}, With(kAsDelivered, {{8, "--"}})}), 2, "", NotANumber("--")},
        {"\"--\" before the fields", Join({{"--"}, kAsDelivered}), 0, "31.46/31.46\n", ""},
        {"a line break inside a text", With(kAsDelivered, {{0, "2\n5"}}), 2, "", NotANumber("2\n5")},
        {"a quote inside a text", With(kAsDelivered, {{0, "2'5"}}), 2, "", NotANumber("2'5")},
    };
    for (const ToolCase& c : cases) Check(c);
}

// The separator applies to reading and writing alike, so a wrong choice shows up as a rejected
// field and not only as a different result text.
TEST(SingleRun, DecimalSeparatorFromTheLocaleOrTheOption) {
    // None of these locales need be installed: Qt carries its own locale data.
    const std::vector<std::string> german{"LC_ALL=de_DE.UTF-8"};
    // With a comma expected, the error names "10.5", the first weighing, because the four
    // dimensions before it are whole numbers and read the same either way. The variables rank
    // LC_ALL, then LC_NUMERIC, then LANG. The language alone does not decide: de_CH keeps the
    // point. With --details the area and rates keep a point in any locale, and only the text lines
    // follow the separator.
    const ToolCase cases[] = {
        {"a comma locale reads and writes commas", kAsDeliveredComma, 0, "31,46/31,46\n", "", german},
        {"a comma locale, both specimens", Join({kAsDeliveredComma, kSensitizedComma}), 0,
         "31,46/31,46\n125,83/125,83\n4\n", "", german},
        {"a comma locale rejects a point", kAsDelivered, 2, "", NotANumber("10.5"), german},
        {"the option overrides the locale", Join({{"--decimal-separator=."}, kAsDelivered}), 0, "31.46/31.46\n", "",
         german},
        {"the option in the C locale", Join({{"--decimal-separator=,"}, kAsDeliveredComma}), 0, "31,46/31,46\n", ""},
        {"an unusual separator", Join({{"--decimal-separator=~"}, With(kAsDelivered, {{4, "10~5"}, {5, "10~45"}, {6, "10~4"}})}),
         0, "31~46/31~46\n", ""},
        {"details: exact values with a point, texts as shown",
         Join({{"--details"}, kAsDeliveredComma, kSensitizedComma}), 0,
         "area=" + kArea + "\nrate1=" + kRate + "\nrate2=" + kRate + "\ntext=31,46/31,46\nadd_area=" + kArea +
             "\nadd_rate1=" + kAddRate + "\nadd_rate2=" + kAddRate + "\nadd_text=125,83/125,83\nratio=4\n",
         "", german},
        {"LANG alone", kAsDeliveredComma, 0, "31,46/31,46\n", "", {"LANG=de_DE.UTF-8"}},
        {"LC_NUMERIC over LANG", kAsDeliveredComma, 0, "31,46/31,46\n", "", {"LANG=C", "LC_NUMERIC=de_DE.UTF-8"}},
        {"LC_ALL over LANG", kAsDelivered, 0, "31.46/31.46\n", "", {"LANG=de_DE.UTF-8", "LC_ALL=C"}},
        {"a German-speaking locale with a point", kAsDelivered, 0, "31.46/31.46\n", "", {"LC_ALL=de_CH.UTF-8"}},
        {"no locale set at all", kAsDelivered, 0, "31.46/31.46\n", "", {}},
    };
    for (const ToolCase& c : cases) Check(c);
}

// Usage errors exit with 64 and leave standard output empty, even when nine good fields are
// present, so a misspelt option never yields a result.
TEST(SingleRun, UsageErrors) {
    // The complete usage text follows the message on standard error. A change to kUsage therefore
    // reaches all these cases at once.
    const auto usage = [](const std::string& message) { return "gbt4334-calc: " + message + "\n" + kUsage; };
    // Begins with a closing quote because each case ends its own part with the opening quote and
    // the character, as in: the decimal separator "5" is part of the number syntax.
    const std::string separatorSyntax = "\" is part of the number syntax (digits, signs, E, e, blank)";
    // Shared by three cases: no character, two characters, and the full-width comma, which is one
    // character but three bytes in UTF-8.
    const std::string oneCharacter = "--decimal-separator needs exactly one single-byte character, as in "
                                     "--decimal-separator=,";
    // The field counts sit next to the two accepted ones: 8 and 10 around 9, 17 and 19 around 18.
    // The row with a trailing "--" is the one that must succeed, since the marker is not counted
    // as a field.
    const ToolCase cases[] = {
        {"no arguments", {}, 64, "", usage("expected 9 or 18 field texts, got 0")},
        {"eight fields", std::vector<std::string>(8, "1"), 64, "", usage("expected 9 or 18 field texts, got 8")},
        {"ten fields", std::vector<std::string>(10, "1"), 64, "", usage("expected 9 or 18 field texts, got 10")},
        {"seventeen fields", std::vector<std::string>(17, "1"), 64, "", usage("expected 9 or 18 field texts, got 17")},
        {"nineteen fields", std::vector<std::string>(19, "1"), 64, "", usage("expected 9 or 18 field texts, got 19")},
        {"\"--\" itself is no field", Join({kAsDelivered, {"--"}}), 0, "31.46/31.46\n", ""},
        {"an unknown option", Join({{"--detail"}, kAsDelivered}), 64, "", usage("unknown option --detail")},
        {"an unknown option after the fields", Join({kAsDelivered, {"--x"}}), 64, "", usage("unknown option --x")},
        {"a value for a flag", Join({{"--details=yes"}, kAsDelivered}), 64, "", usage("unknown option --details=yes")},
        {"separator without a value", Join({{"--decimal-separator"}, kAsDelivered}), 64, "",
         usage("--decimal-separator needs a value, as in --decimal-separator=,")},
        {"separator empty", Join({{"--decimal-separator="}, kAsDelivered}), 64, "", usage(oneCharacter)},
        {"separator of two characters", Join({{"--decimal-separator=,,"}, kAsDelivered}), 64, "", usage(oneCharacter)},
        {"separator of several bytes", Join({{"--decimal-separator=，"}, kAsDelivered}), 64, "", usage(oneCharacter)},
        {"separator a digit", Join({{"--decimal-separator=5"}, kAsDelivered}), 64, "",
         usage("the decimal separator \"5" + separatorSyntax)},
        {"separator a plus", Join({{"--decimal-separator=+"}, kAsDelivered}), 64, "",
         usage("the decimal separator \"+" + separatorSyntax)},
        {"separator a minus", Join({{"--decimal-separator=-"}, kAsDelivered}), 64, "",
         usage("the decimal separator \"-" + separatorSyntax)},
        {"separator E", Join({{"--decimal-separator=E"}, kAsDelivered}), 64, "",
         usage("the decimal separator \"E" + separatorSyntax)},
        {"separator e", Join({{"--decimal-separator=e"}, kAsDelivered}), 64, "",
         usage("the decimal separator \"e" + separatorSyntax)},
        {"separator a blank", Join({{"--decimal-separator= "}, kAsDelivered}), 64, "",
         usage("the decimal separator \" " + separatorSyntax)},
        {"separator a tab", Join({{"--decimal-separator=\t"}, kAsDelivered}), 64, "",
         usage("the decimal separator must be a printable character")},
        {"a delimiter without --csv", Join({{"--delimiter=;"}, kAsDelivered}), 64, "",
         usage("--delimiter works with --csv only")},
        {"two files", {"--csv", "a.csv", "b.csv"}, 64, "",
         usage("--csv reads one file (or \"-\" for standard input)")},
        {"delimiter a quote", {"--csv", "--delimiter=\""}, 64, "", usage("the delimiter cannot be the quote character")},
        {"delimiter a line end", {"--csv", "--delimiter=\n"}, 64, "",
         usage("the delimiter must be a printable character or a tab")},
    };
    for (const ToolCase& c : cases) Check(c);
}

TEST(SingleRun, HelpAndVersion) {
    // The arithmetic's name comes from the header this test is built with, so the test and the
    // tool must be built for the same arithmetic or the line differs. The case has a name because
    // its output is used again below.
    const ToolCase version{"--version", {"--version"}, 0, std::string("gbt4334-calc ") + gbt4334::kVersion + " (" + calc::kArithmeticName + ")\n", ""};
    Check(version);
    // The nine fields alone would print a result, so the version line by itself shows that nothing
    // was calculated.
    Check({"--version wins over fields", Join({kAsDelivered, {"--version"}}), 0, version.out, ""});

    // The first element spells out its type so that the list's element type can be deduced; a bare
    // braced list there would not compile.
    for (const auto& arguments : {std::vector<std::string>{"--help"}, Join({{"--help"}, kAsDelivered}),
                                  std::vector<std::string>{"--csv", "--help"}}) {
        // Runs the tool directly because only the start of the help and certain words are fixed,
        // not its full text. Standard input is empty and closed by default, so --csv cannot leave
        // the run waiting for data.
        const ProcessResult help = RunTool(arguments);
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.err, "");
        // Requested help goes to standard output with status 0. The same usage text after a
        // mistake goes to standard error with status 64.
        EXPECT_TRUE(help.out.starts_with(kUsage)) << help.out;
        // The help names every option, column and exit status that a script relies on.
        for (const char* word : {"--details", "--decimal-separator=C", "--csv", "--delimiter=C", "--version", "id",
                                 "od", "wt", "length", "width", "weight1", "weight2", "weight3", "period1", "period2",
                                 "add_od", "add_period2", "rate", "add_rate", "ratio", "status", "bad_row",
                                 "message", "area", "rate1", "add_rate2", "64", "66", "70", "74"}) {
            // An EXPECT rather than an ASSERT, so one run lists all the missing words, each named
            // in its failure.
            EXPECT_NE(help.out.find(word), std::string::npos) << word;
        }
    }
}

// The help says where the decimal separator comes from on the system it runs
// on: the environment's locale on Linux, the regional settings on Windows,
// where LC_ALL and its kin decide nothing.
TEST(SingleRun, HelpNamesThisSystemsDecimalSeparator) {
    // The text as one line: the help wraps it at any blank.
    std::string help;
    // The loop may read a member of the temporary result: binding it to the loop's range keeps the
    // whole result alive until the loop ends.
    for (const char c : RunTool({"--help"}).out) {
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        // A run of blanks and line ends becomes one blank, and leading ones are dropped: "the", a
        // line break, four blanks and "locale" become "the locale". The phrases below can then be
        // found wherever the help wraps.
        if (!blank || (!help.empty() && help.back() != ' ')) help += blank ? ' ' : c;
    }
#ifdef _WIN32
    EXPECT_NE(help.find("instead of the decimal symbol of the Windows regional settings"), std::string::npos) << help;
    // The three letters and underscore cover both LC_ALL and LC_NUMERIC, so neither may appear in
    // the Windows help.
    EXPECT_EQ(help.find("LC_"), std::string::npos) << help;
#else
    EXPECT_NE(help.find("instead of the locale's separator (LC_ALL, LC_NUMERIC, LANG)"), std::string::npos) << help;
    // The reverse check: the wording for the other system must be absent, so a help text that
    // named both sources would fail.
    EXPECT_EQ(help.find("regional settings"), std::string::npos) << help;
#endif
}

} // namespace
} // namespace gbt4334::test
