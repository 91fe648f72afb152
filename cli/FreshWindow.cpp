// SPDX-License-Identifier: MIT
#include "cli/FreshWindow.h"

#include "calc/outcome.h"

#include <exception>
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
    const calc::Ending ending = calc::RunCommand([&] {
        Fill(fields, calc::kAsDelivered, texts.first(kSpecimenFieldCount));
        if (calc::CalculateAsDelivered(session) == calc::Outcome::Completed && sensitized) {
            Fill(fields, calc::kSensitized, texts.subspan(kSpecimenFieldCount));
            calc::CalculateSensitized(session);
        }
    });
    if (ending.outcome == calc::Outcome::Failed) {
        // The tool's own faults (a failed write of --details, memory) are not
        // the window's to show: they end the tool with their own status.
        if (!calc::IsCalculationError(ending.failure)) std::rethrow_exception(ending.exception);
        return {RunResult::Kind::Error, ending.BoxText()};
    }
    if (messages.Text()) return {RunResult::Kind::Message, *messages.Text()};
    return {};
}

} // namespace gbt4334::cli
