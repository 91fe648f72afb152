// SPDX-License-Identifier: MIT
// The field reader on any bytes, with any separator: it never crashes or
// hangs, and it accepts exactly the texts of the grammar whose value fits the
// extended range, as a second recogniser (a regular expression) and MPFR
// playing the reader's steps decide; the values agree bit for bit.
//
// Input: the first byte is the decimal separator, the rest is the text.
#include "fuzz_check.h"

#include "grammar.h"
#include "model.h"

#include "calc/errors.h"
#include "calc/reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Every separator: a value or EConvertError quoting the whole text.
    std::string message;
    const auto core = proof::CoreOutcome([&] {
        try {
            return calc::StrToFloat(text, separator);
        } catch (const calc::EConvertError& error) {
            message = error.what();
            throw;
        }
    });
    FUZZ_CHECK(core.fault == proof::Fault::None || core.fault == proof::Fault::ConvertError, "StrToFloat raised %s",
               proof::FaultName(core.fault));
    if (core.fault == proof::Fault::ConvertError) {
        // what() is a C string: a text with a NUL byte is quoted up to it.
        // Appended, not a literal put before a temporary string: GCC 12 at -O3
        // warns falsely about that (-Wrestrict, GCC bug 105329).
        std::string expected = "'";
        expected += text;
        expected += "' is not a valid floating point value";
        expected.resize(std::min(expected.size(), expected.find('\0')));
        FUZZ_CHECK(message == expected, "the message does not quote the text whole");
    }
    // A separator that is also a digit, a sign, E or the blank makes the
    // grammar ambiguous; no locale has one, and the readers may differ there.
    if (!proof::SeparatorIsUnambiguous(separator)) return 0;

    const bool grammatical = proof::RecogniseNumber(text, separator).has_value();
    FUZZ_CHECK(grammatical || core.fault == proof::Fault::ConvertError, "accepted outside the grammar: '%.200s'",
               std::string(text).c_str());

    const auto model = proof::ModelStrToFloat(text, separator);
    FUZZ_CHECK(core == model, "'%.200s' (separator 0x%02x): core %s %s, model %s %s", std::string(text).c_str(),
               static_cast<unsigned char>(separator), proof::FaultName(core.fault), proof::Hex(core.value).c_str(),
               proof::FaultName(model.fault), proof::Hex(model.value).c_str());

    const auto narrow = proof::CoreOutcome([&] { return calc::FieldValue(text, separator); });
    const auto narrowModel = proof::ModelFieldValue(text, separator);
    FUZZ_CHECK(narrow == narrowModel, "FieldValue('%.200s'): core %s %s, model %s %s", std::string(text).c_str(),
               proof::FaultName(narrow.fault), proof::Hex(narrow.value).c_str(), proof::FaultName(narrowModel.fault),
               proof::Hex(narrowModel.value).c_str());
    return 0;
}
