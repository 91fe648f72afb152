// SPDX-License-Identifier: MIT
#include "cli/SingleRun.h"

#include "calc/writer.h"
#include "cli/Columns.h"
#include "cli/ExitStatus.h"
#include "cli/FreshWindow.h"

#include <string>

namespace gbt4334::cli {
namespace {

// A fresh window that prints what the user would see appear in it: the two
// rate fields and the ratio's label, each the moment it is written; with
// --details also the area and the rates as they are computed.
class PrintingWindow final : public calc::FieldTable, public calc::CalculationObserver {
public:
    PrintingWindow(Output& out, bool details) : out_(out), details_(details) {}

    std::string Text(calc::Field field) const override { return texts_.Text(field); }

    void SetText(calc::Field field, std::string_view text) override {
        texts_.SetText(field, text);
        switch (field) {
        case calc::Field::EditRate: Print(kTextKey, text); break;
        case calc::Field::EditAddRate: Print(kAddTextKey, text); break;
        case calc::Field::LabelRateBi: Print(kResultColumns[2], text); break;
        default: break;
        }
    }

    void AreaComputed(const calc::Panel& panel, float area) override {
        if (details_) Print(Key(panel, 0), calc::ExactDecimal(area));
    }

    void RateComputed(const calc::Panel& panel, int period, float rate) override {
        if (details_) Print(Key(panel, period == 1 ? 1 : 2), calc::ExactDecimal(rate));
    }

private:
    // The name of a stored value, as the batch names its column: the area,
    // rate 1 and rate 2 of each specimen.
    static std::string_view Key(const calc::Panel& panel, std::size_t value) {
        return kDetailColumns[(panel.od == calc::kSensitized.od ? 3 : 0) + value];
    }

    // One line, flushed at once, so that it is out before any error line on
    // standard error and stays there whatever follows.
    void Print(std::string_view key, std::string_view value) {
        std::string line;
        if (details_) {
            line += key;
            line += '=';
        }
        line += value;
        line += '\n';
        out_.Write(line);
        out_.Flush();
    }

    Output& out_;
    bool details_;
    calc::FieldTexts texts_;
};

} // namespace

int RunSingle(std::span<const std::string_view> fields, char decimalSeparator, bool details, Output& out) {
    PrintingWindow window(out, details);
    const RunResult result = RunFreshWindow(fields, decimalSeparator, window, &window);
    out.Flush();
    switch (result.kind) {
    case RunResult::Kind::Completed: return kExitSuccess;
    case RunResult::Kind::Message: WriteErrorLine(result.text); return kExitMessage;
    case RunResult::Kind::Error: WriteErrorLine(result.text); return kExitError;
    }
    return kExitSoftware;
}

} // namespace gbt4334::cli
