// SPDX-License-Identifier: MIT
#include "cli/Columns.h"

#include <algorithm>
#include <span>

namespace gbt4334::cli {
namespace {

// "  OD " -> "od"
std::string Normalize(std::string_view name) {
    // Only blanks and tabs are trimmed. A CR stays in the name, so the lookup in ReadHeader fails
    // and the error can show it through Quoted.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string normal(name);
    for (char& c : normal) {
        // Only ASCII letters change, whatever the locale; the bytes of a multi-byte UTF-8
        // character pass through as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return normal;
}

// A column name as the error quotes it: what cannot be seen on a terminal
// (a CR left by CR CR LF, a second byte-order mark) is written out.
std::string Quoted(std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Tested before the single bytes: each byte of the mark is above 0x7F and would otherwise
        // be copied unseen by the last branch. The loop's own ++i takes the third byte.
        if (name.substr(i).starts_with(kByteOrderMark)) {
            quoted += "\\uFEFF";
            i += kByteOrderMark.size() - 1;
        } else if (c == '\\') {
            quoted += "\\\\";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            quoted += "\\x";
            // High half first, then low: 0x1B becomes \x1B.
            quoted += kHex[c >> 4];
            quoted += kHex[c & 0xF];
        } else {
            quoted += name[i];
        }
    }
    return quoted + "\"";
}

// The names joined by ", ".
std::string JoinedNames(std::span<const std::string_view> names) {
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

} // namespace

std::string HeaderHint() {
    const std::span<const std::string_view> all(kFieldColumns);
    return "The header names the columns: " + std::string(kIdColumn) + " (optional), " +
           JoinedNames(all.first(kSpecimenFieldCount)) + ", and all or none of " +
           std::string(all[kSpecimenFieldCount]) + " ... " + std::string(all.back()) + ".";
}

// Works in two passes. The first notes for each known name the input column that holds it; the
// second lists those columns in field order, so the order of the header does not matter. A header
// that starts "wt,od" gives a fieldColumn that starts 1, 0.
std::variant<Columns, HeaderError> ReadHeader(const std::vector<std::string>& names) {
    Columns columns;
    columns.count = names.size();
    std::array<std::optional<std::size_t>, kFieldColumns.size()> found;

    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string name = Normalize(names[column]);
        // Points at the place for this name, either the id or one of the fields, so that one test
        // below catches duplicates of both kinds.
        std::optional<std::size_t>* slot = nullptr;
        if (name == kIdColumn) {
            slot = &columns.id;
        } else {
            const auto known = std::find(kFieldColumns.begin(), kFieldColumns.end(), name);
            if (known == kFieldColumns.end()) {
                return HeaderError{"unknown column " + Quoted(names[column]) + " in the header"};
            }
            slot = &found[static_cast<std::size_t>(known - kFieldColumns.begin())];
        }
        // Compared after Normalize, so "OD" and " od " count as the same column.
        if (*slot) return HeaderError{"column " + Quoted(name) + " named twice in the header"};
        *slot = column;
    }

    // One sensitized name is enough to require all eighteen; a partial set then fails below at its
    // first missing name, in field order.
    const bool sensitized = std::any_of(found.begin() + kSpecimenFieldCount, found.end(),
                                        [](const auto& column) { return column.has_value(); });
    const std::size_t needed = sensitized ? found.size() : kSpecimenFieldCount;
    for (std::size_t i = 0; i < needed; ++i) {
        if (!found[i]) {
            return HeaderError{"column " + Quoted(kFieldColumns[i]) + " missing from the header"};
        }
        columns.fieldColumn.push_back(*found[i]);
    }
    return columns;
}

} // namespace gbt4334::cli
