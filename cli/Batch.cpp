#include "cli/Batch.h"

#include "cli/Columns.h"
#include "cli/ExitStatus.h"
#include "cli/FreshWindow.h"

#include <array>

namespace gbt4334::cli {
namespace {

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
        if (!first_) line_ += delimiter_;
        first_ = false;
        AppendCsvField(line_, text, delimiter_);
    }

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

int HeaderFault(std::size_t line, std::string_view message) {
    std::string text(kProgramName);
    text += ": line " + std::to_string(line) + ": " + std::string(message);
    WriteErrorLine(text);
    WriteErrorLine("The header names the columns: id (optional), od, wt, length, width, weight1, weight2, "
                   "weight3, period1, period2, and all or none of add_od ... add_period2.");
    return kExitUsage;
}

} // namespace

int RunBatch(CsvReader& reader, Output& out, char decimalSeparator, char delimiter) {
    CsvRecord record;
    if (!reader.Next(record)) return HeaderFault(1, "no header row");
    if (record.fault != CsvFault::None) return HeaderFault(record.line, CsvFaultText(record.fault));
    auto header = ReadHeader(record.fields);
    if (const auto* error = std::get_if<HeaderError>(&header)) return HeaderFault(record.line, error->message);
    const Columns& columns = std::get<Columns>(header);
    const bool sensitized = columns.fieldColumn.size() == 2 * kSpecimenFieldCount;

    // A byte-order mark on the way in comes back on the way out, so that a
    // spreadsheet that wanted one to read UTF-8 gets one again.
    if (reader.HadByteOrderMark()) out.Write("\xEF\xBB\xBF");
    RowWriter row(out, delimiter);
    if (columns.id) row.Field("id");
    row.Field("rate");
    if (sensitized) {
        row.Field("add_rate");
        row.Field("ratio");
    }
    row.Field("status");
    row.Field("message");
    row.End();

    bool allSucceeded = true;
    std::array<std::string_view, 2 * kSpecimenFieldCount> texts;
    while (reader.Next(record)) {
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
            row.Field("");
            if (sensitized) {
                row.Field("");
                row.Field("");
            }
            row.Field("bad_row");
            row.Field("line " + std::to_string(record.line) + ": " + fault);
            row.End();
            continue;
        }

        for (std::size_t i = 0; i < columns.fieldColumn.size(); ++i) {
            texts[i] = record.fields[columns.fieldColumn[i]];
        }
        calc::FieldTexts window;
        const RunResult result = RunFreshWindow(std::span(texts).first(columns.fieldColumn.size()),
                                                decimalSeparator, window, nullptr);
        allSucceeded = allSucceeded && result.kind == RunResult::Kind::Completed;
        row.Field(window.Text(calc::Field::EditRate));
        if (sensitized) {
            row.Field(window.Text(calc::Field::EditAddRate));
            row.Field(window.Text(calc::Field::LabelRateBi));
        }
        row.Field(StatusName(result.kind));
        row.Field(result.text);
        row.End();
    }
    out.Flush();
    return allSucceeded ? kExitSuccess : kExitMessage;
}

} // namespace gbt4334::cli
