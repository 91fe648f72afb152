// SPDX-License-Identifier: MIT
// The calculation reads no locale: under a German C and C++ locale (decimal
// comma, thousands dot) every text reads, computes and writes exactly as
// under the "C" locale. (The core's calls are also checked for anything
// locale-dependent: calc_uses_no_locale.cmake.)
#include "random_values.h"

#include "calc/commands.h"
#include "calc/reader.h"
#include "calc/writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

namespace proof {
namespace {

// Everything the core makes from a set of texts and values, as one list.
std::vector<std::string> Everything(const std::vector<std::string>& texts, const std::vector<long double>& values) {
    std::vector<std::string> out;
    for (const std::string& text : texts) {
        for (const char separator : {'.', ','}) {
            try {
                const calc::Extended x = calc::StrToFloat(text, separator);
                out.push_back(calc::FloatToStr(x, separator) + " " + calc::RateText(x, separator));
            } catch (const std::exception& error) {
                out.push_back(error.what());
            }
        }
    }
    for (const long double x : values) {
        out.push_back(calc::FloatToStr(calc::FromX87(x), ',') + " " + calc::FloatToStr(calc::FromX87(x), '.'));
    }
    calc::FieldTexts fields;
    struct : calc::MessageReceiver {
        void ShowMessage(std::string_view) override {}
    } receiver;
    calc::StoredRates rates;
    calc::Session session{fields, receiver, rates, ',', nullptr};
    const std::vector<std::string> panel{"25", "2", "30", "10", "10,5", "10,45", "10,4", "2", "2"};
    for (std::size_t i = 0; i < panel.size(); ++i) fields.SetText(calc::kAsDelivered.Inputs()[i], panel[i]);
    calc::CalculateAsDelivered(session);
    out.push_back(fields.Text(calc::Field::EditRate));
    return out;
}

TEST(Locale, GermanLocaleChangesNoDigit) {
    Random random(23);
    std::vector<std::string> texts{"1,5", "1.5", "1.234,5", "1,234.5", " 12,5 ", "3,4028235e38", "0,456", "-,"};
    std::vector<long double> values{0.456L, 1234567.891L, 1e-5L, 1.5e16L};
    for (int i = 0; i < 2000; ++i) {
        texts.push_back(random.Digits(static_cast<std::size_t>(random.Between(1, 12))) + (i % 2 ? "," : ".") +
                        random.Digits(3) + "e" + std::to_string(random.Between(-40, 40)));
        values.push_back(std::ldexp(static_cast<long double>(random.Bits()), static_cast<int>(random.Between(-120, 60))));
    }
    const auto plain = Everything(texts, values);

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the German locale is missing: install the Debian package locales-all";
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    const auto german = Everything(texts, values);
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(plain.size(), german.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i], german[i]) << "case " << i;
}

} // namespace
} // namespace proof
