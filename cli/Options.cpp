// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "cli/Columns.h"
#include "cli/ExitStatus.h"
#include "cli/FreshWindow.h"
#include "cli/SingleRun.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <vector>

namespace gbt4334::cli {
namespace {

constexpr std::string_view kSeparatorOption = "--decimal-separator";
constexpr std::string_view kDelimiterOption = "--delimiter";

// Where the decimal separator comes from when no option names one: the same
// place the window takes it from on each system.
#ifdef _WIN32
constexpr std::string_view kDefaultSeparator = "the decimal symbol of the Windows regional settings";
#else
constexpr std::string_view kDefaultSeparator = "the locale's separator (LC_ALL, LC_NUMERIC, LANG)";
#endif

// Decides in ParseArguments whether "--" begins an option or a field text.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The value of "--name=C" as one character: one byte, and ASCII, since a
// byte above 0x7F is only part of a UTF-8 character.
std::variant<char, UsageError> OneCharacter(std::string_view option, std::string_view value) {
    // The size test refuses an empty value and any whole non-ASCII character, which takes at least
    // two bytes in UTF-8; the second test refuses a stray high byte. The cast is needed because
    // char may be signed.
    if (value.size() != 1 || static_cast<unsigned char>(value[0]) >= 0x80) {
        return UsageError{std::string(option) + " needs exactly one single-byte character, as in " +
                          std::string(option) + "=,"};
    }
    return value[0];
}

// The decimal separator must not be a character the number syntax already
// gives a meaning to, nor one that would break the one-line output.
std::optional<UsageError> CheckSeparator(char c) {
    // std::isdigit is defined only for values of unsigned char (and EOF), hence the cast.
    const auto u = static_cast<unsigned char>(c);
    if (std::isdigit(u) || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ') {
        return UsageError{std::string("the decimal separator \"") + c +
                          "\" is part of the number syntax (digits, signs, E, e, blank)"};
    }
    // The character is not quoted here, since printing a control character could disturb the
    // terminal or break the line.
    if (u < 0x20 || u == 0x7F) return UsageError{"the decimal separator must be a printable character"};
    return std::nullopt;
}

// The delimiter must leave the CSV grammar readable.
std::optional<UsageError> CheckDelimiter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"') return UsageError{"the delimiter cannot be the quote character"};
    // This also refuses CR and LF, which the reader needs to find the end of a record.
    if ((u < 0x20 && c != '\t') || u == 0x7F) {
        return UsageError{"the delimiter must be a printable character or a tab"};
    }
    return std::nullopt;
}

} // namespace

// One pass sorts the arguments into options and positional texts; only then is the mode chosen, so
// options may stand before, between or after the texts. When several modes are asked for, help
// comes first, then version, then batch. A bad option returns at once from the pass, so it is
// reported even when --help is present.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string_view>& arguments) {
    Options options;
    bool delimiterGiven = false;
    bool help = false;
    bool version = false;
    bool csv = false;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;

    for (const std::string_view argument : arguments) {
        // An option needs "--" and a letter after it, so "-1", "--5" and "" are field texts. The
        // size is tested before argument[2] is read.
        if (optionsEnded || argument.size() < 3 || !argument.starts_with("--") || !IsAsciiLetter(argument[2])) {
            // Only the first "--" is dropped; a second one is kept as a positional text.
            if (argument == "--" && !optionsEnded) {
                optionsEnded = true;
            } else {
                positional.push_back(argument);
            }
            continue;
        }
        // The first '=' splits the argument, so "--delimiter==" has the value "=". Without one,
        // find gives npos and the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const bool hasValue = equals != std::string_view::npos;
        const std::string_view value = hasValue ? argument.substr(equals + 1) : std::string_view{};

        if (name == kSeparatorOption || name == kDelimiterOption) {
            // This catches "--delimiter" alone. "--delimiter=" does have a value, an empty one,
            // and is refused by OneCharacter instead.
            if (!hasValue) {
                return UsageError{std::string(name) + " needs a value, as in " + std::string(name) + "=,"};
            }
            auto c = OneCharacter(name, value);
            if (auto* error = std::get_if<UsageError>(&c)) return *error;
            const char character = std::get<char>(c);
            if (name == kSeparatorOption) {
                if (auto error = CheckSeparator(character)) return *error;
                options.decimalSeparator = character;
            } else {
                if (auto error = CheckDelimiter(character)) return *error;
                options.delimiter = character;
                // Noted separately because the character alone cannot tell: "--delimiter=," names
                // the default and must still be refused without --csv. That check waits until
                // after the loop, as --csv may come later.
                delimiterGiven = true;
            }
            continue;
        }
        // The options below take no value, so "--csv=FILE" is refused; the file is an argument of
        // its own.
        if (hasValue) return UsageError{"unknown option " + std::string(argument)};
        if (name == "--details") {
            options.details = true;
        } else if (name == "--csv") {
            csv = true;
        } else if (name == "--help") {
            help = true;
        } else if (name == "--version") {
            version = true;
        } else {
            return UsageError{"unknown option " + std::string(argument)};
        }
    }

    if (help) {
        options.mode = Options::Mode::Help;
        return options;
    }
    if (version) {
        options.mode = Options::Mode::Version;
        return options;
    }
    if (csv) {
        if (positional.size() > 1) return UsageError{"--csv reads one file (or \"-\" for standard input)"};
        options.mode = Options::Mode::Batch;
        // With no file named, options.file keeps its initial value.
        if (!positional.empty()) options.file = positional.front();
        return options;
    }
    if (delimiterGiven) return UsageError{"--delimiter works with --csv only"};
    // The count decides whether there is a sensitized specimen, so nothing between 9 and 18 is
    // accepted. A call without arguments also ends here, with "got 0".
    if (positional.size() != kSpecimenFieldCount && positional.size() != 2 * kSpecimenFieldCount) {
        return UsageError{"expected 9 or 18 field texts, got " + std::to_string(positional.size())};
    }
    options.mode = Options::Mode::Single;
    options.fields = std::move(positional);
    return options;
}

namespace {

// The names as words of a list: each followed by ",", the last by `last`.
std::vector<std::string> Listed(std::span<const std::string_view> names, std::string_view last) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < names.size(); ++i) {
        words.emplace_back(names[i]);
        // With `last` as ";", the names a and b become "a," and "b;".
        words.back() += i + 1 < names.size() ? std::string_view(",") : last;
    }
    return words;
}

// The words of a phrase, split at blanks, to be added to such a list.
void AddWords(std::vector<std::string>& words, std::string_view phrase) {
    while (!phrase.empty()) {
        // The last word has no blank after it: min turns npos into the rest of the phrase, and
        // below keeps the removal within it. Repeated blanks add no empty words.
        const std::size_t blank = std::min(phrase.find(' '), phrase.size());
        if (blank > 0) words.emplace_back(phrase.substr(0, blank));
        phrase.remove_prefix(std::min(blank + 1, phrase.size()));
    }
}

// Appends the words after `text`'s last line, wrapped within 80 columns,
// each further line indented by `indent` blanks; ends with a line end.
void AppendWrapped(std::string& text, const std::vector<std::string>& words, std::size_t indent = 2) {
    // The width already used on the last line. With no line end in the text, rfind gives npos, and
    // npos + 1 wraps to 0, so the whole text counts.
    std::size_t column = text.size() - (text.rfind('\n') + 1);
    for (const std::string& word : words) {
        // The 1 stands for the blank before the word. At column 74 a word of 5 still fits (80),
        // one of 6 moves to the next line. A word is never split, even when it is longer than a
        // line.
        if (column + 1 + word.size() > 80) {
            text += '\n';
            text.append(indent, ' ');
            // The indent now ends the text, so the test for a trailing blank adds no second one
            // before the next word.
            column = indent;
        } else if (column > 0 && text.back() != ' ') {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    text += '\n';
}

// Column names, detail keys and exit statuses come from the shared tables, so a change there
// reaches the help by itself. The fixed text around them, such as "F1..F4", does not follow and
// must be edited by hand.
std::string MakeHelpText() {
    const std::span<const std::string_view> fields(kFieldColumns);
    std::string text(UsageText());
    text += "\n"
            "GB/T4334.4 intergranular-corrosion calculation: the specimen's surface area, its\n"
            "two corrosion rates and the ratio of the rates, exactly as the window shows them.\n"
            "\n"
            "Field texts, as they would be typed into the window:\n"
            "  F1..F4    outer diameter, wall thickness, length, width, in mm\n"
            "  F5..F7    1st, 2nd and 3rd weighing, in g\n"
            "  F8, F9    period 1, period 2, in h\n"
            "  F10..F18  the same for the sensitized specimen (then the ratio is formed too)\n"
            "Nothing is converted: given in mm, g and h, the rates are in g/(m^2*h).\n"
            "\n"
            "Every argument that is not an option is a field text, \"-1\", \"\" and \" 12.5 \"\n"
            "included; \"--\" ends the options.\n"
            "\n"
            "Output: the as-delivered rates (\"31.46/31.46\"), then with 18 fields the\n"
            "sensitized rates and the ratio, one per line. A message or an error goes to\n"
            "standard error as the window's box would show it, and the run stops there.\n"
            "\n"
            "Options:\n"
            "  --details              "; // the descriptions start in column 26
    // The keys in the order a full run prints them.
    std::vector<std::string> words;
    AddWords(words, "print key=value lines instead, each as soon as it is known:");
    const std::array keys{kDetailColumns[0], kDetailColumns[1], kDetailColumns[2], kTextKey,         kDetailColumns[3],
                          kDetailColumns[4], kDetailColumns[5], kAddTextKey,       kResultColumns[2]};
    for (std::string& word : Listed(keys, ";")) words.push_back(std::move(word));
    AddWords(words, "area and rates as the exact decimal value of the stored float, always with \".\"; with "
                    "--csv, append those values as columns");
    AppendWrapped(text, words, 25);
    // The option and its blanks fill 25 columns, the same as the indent passed below, so that
    // wrapped lines stay under the description.
    text += "  --decimal-separator=C  ";
    words.clear();
    AddWords(words, std::string("read and write numbers with C instead of ") + std::string(kDefaultSeparator));
    AppendWrapped(text, words, 25);
    text += "  --csv [FILE|-]         batch: one independent calculation per CSV row\n"
            "                         (standard input when FILE is absent or \"-\")\n"
            "  --delimiter=C          the CSV field delimiter (default \",\"); use \";\" with a\n"
            "                         decimal comma\n"
            "  --help, --version\n"
            "\n"
            "CSV input: UTF-8 (a byte-order mark is skipped), CRLF or LF, RFC 4180 quoting.\n"
            "A header row names the columns, in any order, case and surrounding blanks aside:\n";
    words = {std::string(kIdColumn) + " (optional),"};
    // The empty `last` leaves the final name without punctuation, as the sentence goes on in the
    // next line.
    for (std::string& word : Listed(fields.first(kSpecimenFieldCount), "")) words.push_back(std::move(word));
    text += "  ";
    AppendWrapped(text, words);
    text += "  and, for the sensitized specimen, all or none of";
    // The list continues on the line just begun; only its further lines get the indent of 2.
    AppendWrapped(text, Listed(fields.subspan(kSpecimenFieldCount), "."));
    text += "CSV output, one row per input row, in order, CRLF line ends:\n"
            "  " + std::string(kIdColumn) + " (when the input has one), " + std::string(kResultColumns[0]) + ", " +
            std::string(kResultColumns[1]) + " and " + std::string(kResultColumns[2]) +
            " (with the sensitized\n  columns), " + std::string(kStatusColumns[0]) +
            " (ok, message, error or bad_row), " + std::string(kStatusColumns[1]) + ";\n"
            "  with --details then";
    words = Listed(std::span(kDetailColumns).first(3), "");
    AddWords(words, "and, with the sensitized columns,");
    for (std::string& word : Listed(std::span(kDetailColumns).subspan(3), ";")) words.push_back(std::move(word));
    AddWords(words, "each empty where the row's calculation stopped before it.");
    AppendWrapped(text, words);
    text += "\n"
            "Exit status:\n";
    for (const ExitStatusMeaning& status : kExitStatuses) {
        std::string number = std::to_string(status.status);
        // Padding to four characters lines up the meanings: "0" and "64" both take four columns. A
        // status of four digits would leave no blank before its meaning.
        number.resize(4, ' ');
        text += "  " + number + std::string(status.meaning) + "\n";
    }
    return text;
}

} // namespace

std::string_view UsageText() {
    return "usage: gbt4334-calc [--details] [--decimal-separator=C] [--] F1 ... F9 [F10 ... F18]\n"
           "       gbt4334-calc --csv [--details] [--delimiter=C] [--decimal-separator=C] [FILE|-]\n"
           "       gbt4334-calc --help | --version\n";
}

std::string_view HelpText() {
    // Built on the first call and kept until the program ends, so the returned view stays valid
    // after the function returns.
    static const std::string text = MakeHelpText();
    return text;
}

} // namespace gbt4334::cli
