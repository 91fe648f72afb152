// SPDX-License-Identifier: MIT
#include "cli/Batch.h"

#include "calc/writer.h"
#include "cli/Columns.h"
#include "cli/ExitStatus.h"
#include "cli/FreshWindow.h"

#include <array>
#include <optional>

namespace gbt4334::cli {
namespace {

// Turns a CSV of specimen rows into a CSV of results, one output row for each input row after the
// header. RunBatch reads the header first and gives up with a usage status if it is unusable;
// later, a malformed row is reported in its own output row and the batch goes on. Rows that match
// the header are calculated with their own field texts, while DetailValues observes the run and
// keeps its stored values. RowWriter gathers each line and passes it on at End. Column counts
// settled from the header keep all output rows equally wide.
constexpr std::string_view kLineEnd = "\r\n";

std::string_view StatusName(RunResult::Kind kind) {
    switch (kind) {
    case RunResult::Kind::Completed: return "ok";
    case RunResult::Kind::Message: return "message";
    case RunResult::Kind::Error: return "error";
    }
    return "";
}

class RowWriter {
public:
    RowWriter(Output& out, char delimiter) : out_(out), delimiter_(delimiter) {}

    void Field(std::string_view text) {
        // A flag, because an empty line_ would not prove that this is the first field: the first
        // one may have empty text.
        if (!first_) line_ += delimiter_;
        first_ = false;
        AppendCsvField(line_, text, delimiter_);
    }

    // Writes the first count texts; count must not exceed N.
    template <std::size_t N>
    void Fields(const std::array<std::string_view, N>& texts, std::size_t count = N) {
        for (std::size_t i = 0; i < count; ++i) Field(texts[i]);
    }

    // Nothing of a row reaches out_ before this call, so each row must finish with it.
    void End() {
        line_ += kLineEnd;
        out_.Write(line_);
        line_.clear();
        first_ = true;
    }

private:
    Output& out_;
    char delimiter_;
    std::string line_;
    bool first_ = true;
};

// The stored values of one row as --details shows them, in the order of
// kDetailColumns; each stays empty until the row's run computes it.
class DetailValues final : public calc::CalculationObserver {
public:
    void AreaComputed(const calc::Panel& panel, float area) override { Set(panel, 0, area); }
    void RateComputed(const calc::Panel& panel, int period, float rate) override {
        Set(panel, period == 1 ? 1 : 2, rate);
    }
    const std::array<std::string, kDetailColumns.size()>& Values() const { return values_; }

private:
    void Set(const calc::Panel& panel, std::size_t column, float value) {
        const std::size_t specimen = panel.od == calc::kSensitized.od ? 1 : 0;
        // Three columns per specimen: the sensitized panel's rate for a period other than 1 goes
        // to 1 * 3 + 2 = 5.
        values_[specimen * 3 + column] = calc::ExactDecimal(value);
    }
    std::array<std::string, kDetailColumns.size()> values_;
};

// Returns the exit status for RunBatch to pass on; it is used only before anything has been
// written to the output.
int HeaderFault(std::size_t line, std::string_view message) {
    std::string text(kProgramName);
    text += ": line " + std::to_string(line) + ": " + std::string(message);
    WriteErrorLine(text);
    WriteErrorLine(HeaderHint());
    return kExitUsage;
}

} // namespace

int RunBatch(CsvReader& reader, Output& out, const BatchOptions& options) {
    CsvRecord record;
    if (!reader.Next(record)) return HeaderFault(1, "no header row");
    if (record.fault != CsvFault::None) return HeaderFault(record.line, CsvFaultText(record.fault));
    auto header = ReadHeader(record.fields);
    if (const auto* error = std::get_if<HeaderError>(&header)) return HeaderFault(record.line, error->message);
    const Columns& columns = std::get<Columns>(header);
    // Twice the fields of one specimen means that each row also carries the sensitized one.
    const bool sensitized = columns.fieldColumn.size() == 2 * kSpecimenFieldCount;
    // The columns of results and of stored values that a row of this batch has.
    const std::size_t resultCount = sensitized ? kResultColumns.size() : 1;
    const std::size_t detailCount = !options.details ? 0 : sensitized ? kDetailColumns.size() : 3;

    // A byte-order mark on the way in comes back on the way out, so that a
    // spreadsheet that wanted one to read UTF-8 gets one again.
    if (reader.HadByteOrderMark()) out.Write("\xEF\xBB\xBF");
    RowWriter row(out, options.delimiter);
    if (columns.id) row.Field(kIdColumn);
    row.Fields(kResultColumns, resultCount);
    row.Fields(kStatusColumns);
    row.Fields(kDetailColumns, detailCount);
    row.End();

    bool allSucceeded = true;
    std::array<std::string_view, 2 * kSpecimenFieldCount> texts;
    while (reader.Next(record)) {
        // Written before the row is checked, so a bad row can still be identified; a short row may
        // not reach the id column.
        if (columns.id) row.Field(*columns.id < record.fields.size() ? record.fields[*columns.id] : "");

        std::string fault;
        if (record.fault != CsvFault::None) {
            fault = CsvFaultText(record.fault);
        } else if (record.fields.size() != columns.count) {
            fault = std::to_string(record.fields.size()) + (record.fields.size() == 1 ? " field" : " fields") +
                    " where the header has " + std::to_string(columns.count);
        }
        if (!fault.empty()) {
            allSucceeded = false;
            // Blanks hold the places of the results, so status and message stay under their
            // headings.
            for (std::size_t i = 0; i < resultCount; ++i) row.Field("");
            row.Field("bad_row");
            row.Field("line " + std::to_string(record.line) + ": " + fault);
            for (std::size_t i = 0; i < detailCount; ++i) row.Field("");
            row.End();
            // The rest of a row too long may never come: say so now.
            if (record.fault == CsvFault::TooLong) out.Flush();
            continue;
        }

        for (std::size_t i = 0; i < columns.fieldColumn.size(); ++i) {
            // In range because the row has exactly columns.count fields. The views must be used
            // before the next read refills record.
            texts[i] = record.fields[columns.fieldColumn[i]];
        }
        // New for each row, so no result or stored value carries over from the row before.
        calc::FieldTexts window;
        DetailValues details;
        const RunResult result = RunFreshWindow(std::span(texts).first(columns.fieldColumn.size()),
                                                options.decimalSeparator, window, &details);
        // Once false it stays false, but the remaining rows still run.
        allSucceeded = allSucceeded && result.kind == RunResult::Kind::Completed;
        // Shown whatever the kind of result, so anything the window holds after a message or an
        // error is written too.
        row.Field(window.Text(calc::Field::EditRate));
        if (sensitized) {
            row.Field(window.Text(calc::Field::EditAddRate));
            row.Field(window.Text(calc::Field::LabelRateBi));
        }
        row.Field(StatusName(result.kind));
        row.Field(result.text);
        for (std::size_t i = 0; i < detailCount; ++i) row.Field(details.Values()[i]);
        row.End();
    }
    out.Flush();
    // A single bad or uncompleted row changes the status, though all rows have been written.
    return allSucceeded ? kExitSuccess : kExitMessage;
}

} // namespace gbt4334::cli
