#include "cli/FreshWindow.h"

#include "calc/errors.h"
#include "calc/fpenv.h"
#include "calc/messages.h"

#include <optional>

namespace gbt4334::cli {
namespace {

// The first message a command shows; the tool goes no further after it.
class FirstMessage final : public calc::MessageReceiver {
public:
    void ShowMessage(std::string_view text) override {
        if (!text_) text_ = std::string(text);
    }
    const std::optional<std::string>& Text() const { return text_; }

private:
    std::optional<std::string> text_;
};

void Fill(calc::FieldTable& fields, const calc::Panel& panel, std::span<const std::string_view> texts) {
    const auto inputs = panel.Inputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) fields.SetText(inputs[i], texts[i]);
}

} // namespace

RunResult RunFreshWindow(std::span<const std::string_view> texts, char decimalSeparator,
                         calc::FieldTable& fields, calc::CalculationObserver* observer) {
    const bool sensitized = texts.size() == 2 * kSpecimenFieldCount;
    FirstMessage messages;
    calc::StoredRates rates;
    calc::Session session{fields, messages, rates, decimalSeparator, observer};
    try {
        Fill(fields, calc::kAsDelivered, texts.first(kSpecimenFieldCount));
        if (calc::CalculateAsDelivered(session) == calc::Outcome::Completed && sensitized) {
            Fill(fields, calc::kSensitized, texts.subspan(kSpecimenFieldCount));
            calc::CalculateSensitized(session);
        }
    } catch (const calc::EMathError& error) {
        // An arithmetic fault leaves the environment as the next run needs it.
        calc::ResetFloatEnvironment();
        return {RunResult::Kind::Error, calc::ErrorBoxText(error.what())};
    } catch (const calc::ECalcError& error) {
        return {RunResult::Kind::Error, calc::ErrorBoxText(error.what())};
    }
    if (messages.Text()) return {RunResult::Kind::Message, *messages.Text()};
    return {};
}

} // namespace gbt4334::cli
